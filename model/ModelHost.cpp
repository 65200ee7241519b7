// The registered model host.
#include "model/ModelHost.h"

// Holds a plain pointer to one host, which the last registration sets.
ModelHost* ModelHost::instance = nullptr;

ModelHost* ModelHost::Instance() { return instance; }

ModelHost::~ModelHost()
{
    // A host replaced by a later registration must not clear its successor.
    if (instance == this)
        instance = nullptr;
}

void ModelHost::RegisterAsModelHost() { instance = this; }

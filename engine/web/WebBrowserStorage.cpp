// The browser store's way to the page's localStorage.
#include "engine/web/WebPlatform.h"
#include "engine/web/WebPreferences.h"

namespace engine {

// Binds three callbacks to localStorage; read and write each hold their own copy of the key, so
// they stay usable after this call returns.
WebPreferences::Storage WebPreferences::BrowserStorage(std::string key)
{
    Storage s;
    s.read = [key](bool& has, bool& failed) { return WebPlatform::StorageGet(key, has, failed); };
    s.write = [key](const std::string& text) { return WebPlatform::StorageSet(key, text); };
    s.outsideChanges = [] { return WebPlatform::StorageChangesElsewhere(); };
    return s;
}

}

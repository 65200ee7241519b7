// What the engine says of the program it runs: the name and version a device
// reports, the window's title, and where the player's store lives. The game
// hands one to its backend and its store; the engine names no product itself.
#pragma once

#include <string>

namespace engine {

struct ProductInfo {
    // The product's name (Device::ProductName).
    std::string name;
    // The running version (Device::AppVersion).
    std::string version;
    // The desktop window's title.
    std::string windowTitle;
    // The desktop's data directory is the system's place for the files of
    // this maker's product of this name.
    std::string dataMaker;
    std::string dataProduct;
    // The desktop store's file in the data directory.
    std::string storeFileName;
    // The browser store: its localStorage key, and the name its stored text
    // opens with (the first line is this name and the form's version).
    std::string storageKey;
    std::string storageFormat;
};

}

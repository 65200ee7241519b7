// What shows a toast on screen: a short message over every scene that fades
// in, stays for a short or a long while and fades out, never taking a touch.
// The framework's toast component installs itself here, so a device asked for
// a toast (the store telling the player changes are not saved, say) shows it.
#pragma once

#include <string>

namespace engine {

class ToastPresenter {
public:
    virtual ~ToastPresenter() = default;
    // A new toast replaces the one shown.
    virtual void PresentToast(const std::string& message, bool shortToast) = 0;
};

}

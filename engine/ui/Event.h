// A list of handlers called together: a button's onClick, a toggle's
// onValueChanged. Handlers added while the event runs are called from the
// next invocation on.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler h) { handlers.push_back(std::move(h)); }
    void RemoveAllListeners() { handlers.clear(); }
    int GetListenerCount() const { return int(handlers.size()); }

    void Invoke(Args... args) const
    {
        // A handler may replace the listeners (a screen rebinding its
        // buttons); run over a copy.
        auto copy = handlers;
        for (auto& h : copy)
            if (h)
                h(args...);
    }

private:
    std::vector<Handler> handlers;
};

}

// BoundCallbackList: a list of callbacks authored as data and invoked as a whole, in list order. Each
// entry names a target (a scene object or a behaviour), a method by name, and the argument the method
// takes, if any ({"target": <reference>, "method": "InvokeGE"}). Methods come from BoundMethods, where
// each layer registers the methods its classes offer; an entry whose target is gone, or whose method the
// target's class does not offer, is skipped. Targets on switched-off objects are still called.
#pragma once

#include <string>
#include <vector>

#include "platform/reflect/Handle.h"

namespace Platform {

struct BoundCallback {
    Handle<Object> target;
    std::string method;
    // The argument of methods that take one (SetActive, FadeIn, ...).
    bool boolArgument = false;
    float floatArgument = 0.0f;

    template <class V> void Visit(V& v) {
        v("target", target);
        v("method", method);
        v("boolArgument", boolArgument);
        v("floatArgument", floatArgument);
    }
};

class BoundCallbackList {
public:
    std::vector<BoundCallback> callbacks;

    template <class V> void Visit(V& v) { v("callbacks", callbacks); }

    // Calls every entry in order.
    void Invoke() const;
    bool IsEmpty() const { return callbacks.empty(); }
};

} // namespace Platform

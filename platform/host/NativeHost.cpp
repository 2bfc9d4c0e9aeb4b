/*
 * Holds the installed host in one shared pointer; current() lends it as a raw pointer, null
 * without one.
 */
#include "host/NativeHost.h"

namespace platform {

namespace {
std::shared_ptr<NativeHost>& Installed() {
    static std::shared_ptr<NativeHost> host;
    return host;
}
}  // namespace

void NativeHost::Install(std::shared_ptr<NativeHost> host) {
    Installed() = std::move(host);
}

NativeHost* NativeHost::current() {
    return Installed().get();
}

}  // namespace platform

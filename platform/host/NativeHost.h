// The phone's native layer as the game reaches it: methods called by name with string
// arguments, a string field, a method that returns an int, and messages back to a named
// object (HostMessage.h). A phone build and the desktop stand-in both sit behind this
// interface, so the game's code is the same against either. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class NativeHost {
  public:
    virtual ~NativeHost() = default;

    // A method without result.
    virtual void CallMethod(const std::string& name, const std::vector<std::string>& args) = 0;
    // A string field; nothing when the host holds none (a null field).
    virtual std::optional<std::string> GetStringField(const std::string& name) = 0;
    // A method without arguments that returns an int.
    virtual int CallIntMethod(const std::string& name) = 0;

    // The host the game talks to. Without one (nothing installed) outgoing calls are dropped,
    // fields read as null and int methods answer 0.
    static void Install(std::shared_ptr<NativeHost> host);
    static NativeHost* current();
};

}  // namespace platform

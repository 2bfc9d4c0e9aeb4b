// Messages from the native layer to the game, addressed as a phone host addresses them: the
// name of a scene object, the name of a method, and one text. They are queued and handed over
// on the main thread between frames (the frame's message step); a component takes them by
// implementing HostMessageReceiver.
#pragma once

#include <string>

namespace platform {

class HostMessageReceiver {
  public:
    virtual ~HostMessageReceiver() = default;
    // Handles `method` with `text` and returns true, or returns false for a method it lacks.
    virtual bool OnHostMessage(const std::string& method, const std::string& text) = 0;
};

// Queues a message for the next message step. Call on the main thread.
void SendHostMessage(std::string objectName, std::string method, std::string text);

// Hands a message over now: to the receivers on the active object of that name (in any loaded
// scene). False, with an error logged, when no such object or none of its components has the
// method; the message is then dropped.
bool DeliverHostMessage(const std::string& objectName, const std::string& method,
                        const std::string& text);

}  // namespace platform

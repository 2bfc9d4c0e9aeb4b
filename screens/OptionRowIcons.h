// The pictures of the boost and shop rows, by position in their list.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Sprite;
}

namespace OptionRowIcons {

const std::vector<std::string>& Boost();
const std::vector<std::string>& Shop();
// The sprite of that name from the main interface's atlas; null when there is none.
std::shared_ptr<platform::Sprite> Load(const std::string& name);

}  // namespace OptionRowIcons

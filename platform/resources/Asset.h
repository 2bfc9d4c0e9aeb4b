// Anything loaded by resource path: text, prefabs, textures, sprites, sounds.
#pragma once

#include <string>

namespace platform {

class Asset {
  public:
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

  protected:
    std::string name_;
};

// A text resource (tables, language files), by the file's stem as its name.
class TextAsset : public Asset {
  public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

}  // namespace platform

// Small components that animate one property of their own object between a start and an end
// value: forwards or in reverse, once, looping, there and back once, or ping-pong; eased;
// optionally starting by themselves; telling listeners when a single play completes.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "anim/Ease.h"
#include "anim/Tween.h"
#include "core/Component.h"
#include "core/Math.h"

namespace platform {
class Image;
class RectTransform;
class SpriteRenderer;
class Text;
}  // namespace platform

class LumTweener : public platform::Component {
  public:
    enum class Style { Once = 0, Loop = 1, Repeatedly = 2, PingPong = 3 };
    using LumTweenerComplete = std::function<void()>;

    platform::Ease easeStyle = platform::Ease::Linear;
    bool IsStartRun = true;
    Style style = Style::Once;
    // Listeners of a completed single play; they are dropped once it has fired.
    std::vector<std::function<void()>> OnCompleted;
    LumTweenerComplete OnComplete;

    virtual void TweenAnim();
    virtual void DoAwake() {}
    virtual void DoStart() {}
    virtual void PlayForward() {}
    virtual void PlayReverse() {}
    virtual void StartValue() {}
    virtual void EndValue() {}
    virtual void SetAlpha(float /*startalpha*/, float /*alpha*/, float /*animTime*/,
                          Style /*style*/) {}
    virtual void SetingTweener(platform::Tween* _tweener);
    virtual void InitLumTweener() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void Deserialize(platform::FieldReader& fields) override;

  protected:
    bool firstUpdateDone_ = false;
};

// The shared play logic for one kind of value.
template <class V>
class LumTweenerOf : public LumTweener {
  protected:
    virtual V Get() const = 0;
    virtual void Set(const V& v) = 0;
    virtual float Duration() const = 0;
    // Where a loop goes, and where its next round starts from.
    virtual V LoopTarget(const V& /*from*/, const V& to) const { return to; }
    virtual V LoopRestart(const V& from) const { return from; }
    // Where the second leg of a there-and-back play goes.
    virtual V ReturnTarget(const V& from, const V& /*to*/) const { return from; }
    virtual bool Unscaled(Style /*s*/) const { return false; }
    // Makes the tween from the current value to `to`.
    virtual std::shared_ptr<platform::Tween> TweenTo(const V& to, float duration);

    void StyleFunction(const V& from, const V& to);

  private:
    void One(const V& from, const V& to);
    void Loop(const V& from, const V& to);
    void Repeatedly(const V& from, const V& to);
    void PingPong(const V& from, const V& to);
    std::shared_ptr<platform::Tween> Begin(const V& to);
};

// Alpha of an interface image.
class LumTweenAlpha : public LumTweenerOf<float> {
  public:
    float StartAlpha = 0, EndAlpha = 1, durtion = 1;
    bool Forward = true;
    platform::Image* sprite();
    float GetAlpha();
    void PlayForward() override;
    void PlayReverse() override;
    void StartValue() override;
    void Deserialize(platform::FieldReader& fields) override;

  protected:
    float Get() const override;
    void Set(const float& v) override;
    float Duration() const override { return durtion; }
    float LoopTarget(const float&, const float&) const override { return EndAlpha; }

  private:
    void Des();
    platform::Image* _sprite = nullptr;
    bool looked_ = false;
};

// Alpha of a sprite renderer.
class LumTweenSpriteAlpha : public LumTweenerOf<float> {
  public:
    float StartAlpha = 0, EndAlpha = 1, durtion = 1;
    bool Forward = true;
    float GetAlpha();
    void PlayForward() override;
    void PlayReverse() override;
    void StartValue() override;
    void Deserialize(platform::FieldReader& fields) override;
    void DoAwake() override;

  protected:
    float Get() const override;
    void Set(const float& v) override;
    float Duration() const override { return durtion; }
    float LoopTarget(const float&, const float&) const override { return EndAlpha; }

  private:
    platform::SpriteRenderer* _sprite = nullptr;
};

// The whole colour of a sprite renderer.
class LumTweenSpriteColor : public LumTweenerOf<platform::Color> {
  public:
    platform::Color StartColor, EndColor;
    float durtion = 1;
    bool Forward = true;
    float GetAlpha();
    void PlayForward() override;
    void PlayReverse() override;
    void Deserialize(platform::FieldReader& fields) override;
    void DoAwake() override;

  protected:
    platform::Color Get() const override;
    void Set(const platform::Color& v) override;
    float Duration() const override { return durtion; }
    platform::Color LoopTarget(const platform::Color&, const platform::Color&) const override {
        return EndColor;
    }

  private:
    platform::SpriteRenderer* _sprite = nullptr;
};

// Alpha of an interface text.
class LumTweenTextAlpha : public LumTweenerOf<float> {
  public:
    float StartAlpha = 0, EndAlpha = 1, durtion = 1;
    platform::Text* text();
    float GetAlpha();
    void PlayForward() override;
    void PlayReverse() override;
    void StartValue() override;
    void Deserialize(platform::FieldReader& fields) override;

  protected:
    float Get() const override;
    void Set(const float& v) override;
    float Duration() const override { return durtion; }
    float LoopTarget(const float&, const float&) const override { return EndAlpha; }

  private:
    platform::Text* _text = nullptr;
    bool looked_ = false;
};

// Local position.
class LumTweenLocalPosition : public LumTweenerOf<platform::Vec3> {
  public:
    platform::Vec3 Form, To;
    float MoveTime = 1;
    platform::Transform* myTransform() const { return transform(); }
    platform::Vec3 position() const;
    void PlayForward() override;
    void PlayReverse() override;
    void StartValue() override;
    void EndValue() override;
    void Deserialize(platform::FieldReader& fields) override;

  protected:
    platform::Vec3 Get() const override;
    void Set(const platform::Vec3& v) override;
    float Duration() const override { return MoveTime; }
    platform::Vec3 LoopRestart(const platform::Vec3&) const override { return Form; }
    platform::Vec3 ReturnTarget(const platform::Vec3&, const platform::Vec3&) const override {
        return Form;
    }
};

class LumTweenPosition : public LumTweenLocalPosition {};

// The interface rectangle's position, on real time so slides keep their pace in a speed-up.
class LumTweenRectTranPosition : public LumTweenerOf<platform::Vec3> {
  public:
    platform::Vec3 Form, To;
    float MoveTime = 1;
    void PlayForward() override;
    void PlayReverse() override;
    void StartValue() override;
    void EndValue() override;
    void Deserialize(platform::FieldReader& fields) override;

  protected:
    platform::Vec3 Get() const override;
    void Set(const platform::Vec3& v) override;
    float Duration() const override { return MoveTime; }
    platform::Vec3 LoopRestart(const platform::Vec3&) const override { return Form; }
    platform::Vec3 ReturnTarget(const platform::Vec3&, const platform::Vec3& to) const override {
        return to;
    }
    bool Unscaled(Style) const override { return true; }

  private:
    platform::RectTransform* my() const;
};

// Rotation as Euler angles, turning the shortest way; only its first forward play runs.
class LumTweenLocalRotation : public LumTweenerOf<platform::Vec3> {
  public:
    platform::Vec3 Form, To;
    float MoveTime = 1;
    std::shared_ptr<platform::Tween> mtweener;
    void PlayForward() override;
    void PlayReverse() override;
    void StartValue() override;
    void EndValue() override;
    void Deserialize(platform::FieldReader& fields) override;

  protected:
    platform::Vec3 Get() const override;
    void Set(const platform::Vec3& v) override;
    float Duration() const override { return MoveTime; }
    platform::Vec3 LoopRestart(const platform::Vec3&) const override { return Form; }
    platform::Vec3 ReturnTarget(const platform::Vec3&, const platform::Vec3&) const override {
        return Form;
    }
    std::shared_ptr<platform::Tween> TweenTo(const platform::Vec3& to, float duration) override;
};

// Local scale; a single play runs on real time.
class LumTweenScale : public LumTweenerOf<platform::Vec3> {
  public:
    platform::Vec3 formScale{1, 1, 1}, toScale{1, 1, 1};
    float animTime = 1;
    platform::Transform* tr = nullptr;
    platform::Transform* myTransform() const { return tr ? tr : transform(); }
    void set_myTransform(platform::Transform* t) { tr = t; }
    platform::Vec3 Scale() const;
    void PlayForward() override;
    void PlayReverse() override;
    void StartValue() override;
    void EndValue() override;
    void Deserialize(platform::FieldReader& fields) override;

  protected:
    platform::Vec3 Get() const override;
    void Set(const platform::Vec3& v) override;
    float Duration() const override { return animTime; }
    bool Unscaled(Style s) const override { return s == Style::Once; }
};

/*
 * Animates one property of an object (alpha, colour, position, rotation or scale) between two
 * stored ends. PlayForward and PlayReverse pass the ends to StyleFunction in opposite orders; it
 * picks one of four styles, which start tweens through Begin and chain further legs from the
 * tween's completion callback. The subclasses supply Get and Set for their property. Those with a
 * cached graphic must have looked it up before a tween runs, because their Get and Set use only
 * the cached pointer.
 */
#include "presentation/LumTweener.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "core/Transform.h"
#include "factory/GameController.h"
#include "framework/LogicScheduler.h"
#include "render/SpriteRenderer.h"
#include "resources/FieldReader.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

using platform::Color;
using platform::Tween;
using platform::Vec2;
using platform::Vec3;

namespace {
// These names are what the data files spell. A new style needs an entry here and a case in
// StyleFunction.
void ReadStyle(platform::FieldReader& f, LumTweener::Style& style) {
    f.ReadEnum("style", style,
               {{"Once", LumTweener::Style::Once},
                {"Loop", LumTweener::Style::Loop},
                {"Repeatedly", LumTweener::Style::Repeatedly},
                {"PingPong", LumTweener::Style::PingPong}});
}
}  // namespace

// ---- The base ---------------------------------------------------------------------------

void LumTweener::TweenAnim() {
    // The list is taken out before the calls, so each listener runs for one completion only, and
    // one added by a listener waits for the next instead of changing the list being walked.
    auto listeners = std::move(OnCompleted);
    OnCompleted.clear();
    for (auto& l : listeners)
        if (l) l();
}

void LumTweener::SetingTweener(Tween* t) {
    if (t) t->SetEase(easeStyle);
}

void LumTweener::Awake() {
    // A callback set before Awake is kept. It then replaces TweenAnim, so the OnCompleted
    // listeners run only if that callback calls it.
    if (!OnComplete) OnComplete = [this] { TweenAnim(); };
    DoAwake();
}

void LumTweener::Start() {
    if (IsStartRun) PlayForward();
}

void LumTweener::Update() {
    // Only the first update acts; setting IsStartRun after it starts nothing here.
    if (firstUpdateDone_) return;
    firstUpdateDone_ = true;
    if (IsStartRun) {
        PlayForward();
        IsStartRun = false;
    }
}

void LumTweener::Deserialize(platform::FieldReader& f) {
    std::string ease;
    // An unknown ease name is reported and leaves `easeStyle` as it was.
    if (f.Read("easeStyle", ease)) {
        if (auto e = platform::EaseFromName(ease))
            easeStyle = *e;
        else
            f.Error("easeStyle", "names an unknown ease \"" + ease + "\"");
    }
    f.Read("IsStartRun", IsStartRun);
    ReadStyle(f, style);
}

// ---- The four styles --------------------------------------------------------------------

template <class V>
std::shared_ptr<Tween> LumTweenerOf<V>::TweenTo(const V& to, float duration) {
    // The tween calls back into this component through a raw `this`, so it must not keep running
    // after the component is gone.
    auto t =
        platform::Tweening::To([this] { return Get(); }, [this](V v) { Set(v); }, to, duration);
    t->SetTarget(this);
    return t;
}

template <class V>
std::shared_ptr<Tween> LumTweenerOf<V>::Begin(const V& to) {
    // The ease is applied anew for every leg, so a changed `easeStyle` takes effect from the next
    // leg, not in the running one.
    auto t = TweenTo(to, Duration());
    SetingTweener(t.get());
    t->SetUpdate(Unscaled(style));
    return t;
}

template <class V>
void LumTweenerOf<V>::StyleFunction(const V& from, const V& to) {
    switch (style) {
        case Style::Once:
            One(from, to);
            break;
        case Style::Loop:
            Loop(from, to);
            break;
        case Style::Repeatedly:
            Repeatedly(from, to);
            break;
        case Style::PingPong:
            PingPong(from, to);
            break;
    }
}

template <class V>
void LumTweenerOf<V>::One(const V& from, const V& to) {
    // The tween is given only an end value, so the starting value has to be in place before it
    // begins.
    Set(from);
    Begin(to)->OnComplete([this] {
        // Looked up when the tween ends, so a callback replaced meanwhile is the one that runs. Of
        // the four styles, only this one calls OnComplete.
        if (OnComplete) OnComplete();
    });
}

template <class V>
void LumTweenerOf<V>::Loop(const V& from, const V& to) {
    Set(from);
    V target = LoopTarget(from, to);
    V restart = LoopRestart(from);
    // Each round passes on the original `to`, not `target`, so LoopTarget works out the next end
    // afresh from the new start. The callback holds copies: editing the component's ends does not
    // affect a loop already running.
    Begin(target)->OnComplete([this, restart, to] { Loop(restart, to); });
}

template <class V>
void LumTweenerOf<V>::Repeatedly(const V& from, const V& to) {
    Set(from);
    // Worked out before the first leg moves the value away from `from`.
    V back = ReturnTarget(from, to);
    // Two legs in all, out and back, each lasting the full Duration; the second has no callback,
    // so the motion stops there.
    Begin(to)->OnComplete([this, back] { Begin(back); });
}

template <class V>
void LumTweenerOf<V>::PingPong(const V& from, const V& to) {
    // Unlike the other styles it does not jump to `from` first. With ends 0 and 1 and a current
    // value of 0.5, the first leg runs from 0.5 to 1, then the swapped ends give 1 to 0, 0 to 1
    // and so on without end.
    Begin(to)->OnComplete([this, from, to] { PingPong(to, from); });
}

// The template's bodies live in this source file, so a tweener over another value type needs its
// own line here, or it will not link.
template class LumTweenerOf<float>;
template class LumTweenerOf<Color>;
template class LumTweenerOf<Vec3>;

// ---- Alpha of an image ------------------------------------------------------------------

platform::Image* LumTweenAlpha::sprite() {
    // `looked_` remembers a failed search as well, so an Image added after the first call is not
    // noticed.
    if (!looked_) {
        _sprite = GetComponent<platform::Image>();
        looked_ = true;
    }
    return _sprite;
}
float LumTweenAlpha::GetAlpha() {
    return sprite() ? sprite()->color.a : 0;
}
// Being const, it cannot do the lookup and reads 0 until sprite() has run; the play methods call
// that first.
float LumTweenAlpha::Get() const {
    return _sprite ? _sprite->color.a : 0;
}
void LumTweenAlpha::Set(const float& v) {
    if (_sprite) _sprite->color.a = v;
}
void LumTweenAlpha::StartValue() {
    // Both ends get the current alpha, so playing shows no change until one of them is set to
    // something else.
    StartAlpha = EndAlpha = GetAlpha();
}

void LumTweenAlpha::PlayForward() {
    // Recorded for Des, which has to start the replacement text fader in the same direction.
    Forward = true;
    if (!sprite()) return Des();
    StyleFunction(StartAlpha, EndAlpha);
}

void LumTweenAlpha::PlayReverse() {
    Forward = false;
    if (!sprite()) return Des();
    StyleFunction(EndAlpha, StartAlpha);
}

void LumTweenAlpha::Des() {
    // Without an image it hands its work to a text fader and goes away a second later.
    if (GameController::_instance)
        GameController::_instance->mLogicScheduler().Schedule(
            this, [](LumTweenAlpha& me) { platform::Destroy(&me); }, 1.0f, "");
    else
        platform::Destroy(this);
    // The lines below still read this component's fields, so the Destroy above must leave it alive
    // until this function returns.
    auto* text = gameObject()->AddComponent<LumTweenTextAlpha>();
    text->StartAlpha = StartAlpha;
    text->EndAlpha = EndAlpha;
    text->durtion = durtion;
    text->style = style;
    text->IsStartRun = IsStartRun;
    if (Forward)
        text->PlayForward();
    else
        text->PlayReverse();
}

void LumTweenAlpha::Deserialize(platform::FieldReader& f) {
    // The base reads the ease, the start flag and the style. The names below are keys in the data,
    // so renaming one loses the values stored under it.
    LumTweener::Deserialize(f);
    f.Read("StartAlpha", StartAlpha);
    f.Read("EndAlpha", EndAlpha);
    f.Read("durtion", durtion);
}

// ---- Alpha and colour of a sprite -------------------------------------------------------

void LumTweenSpriteAlpha::DoAwake() {
    // Looked up in Awake rather than on first use as LumTweenAlpha does. Playing before that, or
    // without a SpriteRenderer, does nothing, and no text fader takes over.
    _sprite = GetComponent<platform::SpriteRenderer>();
}
float LumTweenSpriteAlpha::GetAlpha() {
    return _sprite ? _sprite->color.a : 0;
}
float LumTweenSpriteAlpha::Get() const {
    return _sprite ? _sprite->color.a : 0;
}
void LumTweenSpriteAlpha::Set(const float& v) {
    if (_sprite) _sprite->color.a = v;
}
void LumTweenSpriteAlpha::StartValue() {
    StartAlpha = EndAlpha = GetAlpha();
}
void LumTweenSpriteAlpha::PlayForward() {
    Forward = true;
    if (_sprite) StyleFunction(StartAlpha, EndAlpha);
}
void LumTweenSpriteAlpha::PlayReverse() {
    Forward = false;
    if (_sprite) StyleFunction(EndAlpha, StartAlpha);
}
void LumTweenSpriteAlpha::Deserialize(platform::FieldReader& f) {
    LumTweener::Deserialize(f);
    f.Read("StartAlpha", StartAlpha);
    f.Read("EndAlpha", EndAlpha);
    f.Read("durtion", durtion);
}

void LumTweenSpriteColor::DoAwake() {
    _sprite = GetComponent<platform::SpriteRenderer>();
}
float LumTweenSpriteColor::GetAlpha() {
    return _sprite ? _sprite->color.a : 0;
}
// Fades the whole colour, alpha included, so both ends need the alpha they are meant to show.
Color LumTweenSpriteColor::Get() const {
    return _sprite ? _sprite->color : Color();
}
void LumTweenSpriteColor::Set(const Color& v) {
    if (_sprite) _sprite->color = v;
}
void LumTweenSpriteColor::PlayForward() {
    Forward = true;
    if (_sprite) StyleFunction(StartColor, EndColor);
}
void LumTweenSpriteColor::PlayReverse() {
    Forward = false;
    if (_sprite) StyleFunction(EndColor, StartColor);
}
void LumTweenSpriteColor::Deserialize(platform::FieldReader& f) {
    LumTweener::Deserialize(f);
    f.Read("StartColor", StartColor);
    f.Read("EndColor", EndColor);
    f.Read("durtion", durtion);
}

// ---- Alpha of a text --------------------------------------------------------------------

platform::Text* LumTweenTextAlpha::text() {
    if (!looked_) {
        _text = GetComponent<platform::Text>();
        looked_ = true;
        // Logged once per component, as `looked_` stops further searches.
        if (!_text) platform::Log::Error("当前游戏对象不存在 Text 请检查");
    }
    return _text;
}
float LumTweenTextAlpha::GetAlpha() {
    return text() ? text()->color.a : 0;
}
float LumTweenTextAlpha::Get() const {
    return _text ? _text->color.a : 0;
}
void LumTweenTextAlpha::Set(const float& v) {
    if (_text) _text->color.a = v;
}
void LumTweenTextAlpha::StartValue() {
    StartAlpha = EndAlpha = GetAlpha();
}
void LumTweenTextAlpha::PlayForward() {
    if (text()) StyleFunction(StartAlpha, EndAlpha);
}
void LumTweenTextAlpha::PlayReverse() {
    if (text()) StyleFunction(EndAlpha, StartAlpha);
}
void LumTweenTextAlpha::Deserialize(platform::FieldReader& f) {
    LumTweener::Deserialize(f);
    f.Read("StartAlpha", StartAlpha);
    f.Read("EndAlpha", EndAlpha);
    f.Read("durtion", durtion);
}

// ---- Positions, rotation and scale ------------------------------------------------------

Vec3 LumTweenLocalPosition::position() const {
    return transform()->localPosition();
}
Vec3 LumTweenLocalPosition::Get() const {
    return transform()->localPosition();
}
void LumTweenLocalPosition::Set(const Vec3& v) {
    transform()->set_localPosition(v);
}
void LumTweenLocalPosition::PlayForward() {
    StyleFunction(Form, To);
}
void LumTweenLocalPosition::PlayReverse() {
    StyleFunction(To, Form);
}
// StartValue and EndValue store the present position as one end: place the object and call the
// first, move it and call the second.
void LumTweenLocalPosition::StartValue() {
    Form = position();
}
void LumTweenLocalPosition::EndValue() {
    To = position();
}
void LumTweenLocalPosition::Deserialize(platform::FieldReader& f) {
    LumTweener::Deserialize(f);
    f.Read("Form", Form);
    f.Read("To", To);
    f.Read("MoveTime", MoveTime);
}

platform::RectTransform* LumTweenRectTranPosition::my() const {
    // Null when the object has a plain transform; Get then returns zeros and Set does nothing, so
    // a tween runs without moving it.
    return dynamic_cast<platform::RectTransform*>(transform());
}
Vec3 LumTweenRectTranPosition::Get() const {
    auto* rt = my();
    if (!rt) return {};
    Vec2 a = rt->anchoredPosition();
    // Mixes two sources: x and y are the anchored position, z is the local depth. Set writes them
    // back the same way.
    return {a.x, a.y, rt->localPosition().z};
}
void LumTweenRectTranPosition::Set(const Vec3& v) {
    auto* rt = my();
    if (!rt) return;
    rt->set_anchoredPosition({v.x, v.y});
    // Read after the anchored position is set, so that writing z keeps the x and y that call has
    // just produced.
    Vec3 lp = rt->localPosition();
    if (lp.z != v.z) rt->set_localPosition({lp.x, lp.y, v.z});
}
void LumTweenRectTranPosition::PlayForward() {
    StyleFunction(Form, To);
}
void LumTweenRectTranPosition::PlayReverse() {
    StyleFunction(To, Form);
}
void LumTweenRectTranPosition::StartValue() {
    Form = Get();
}
void LumTweenRectTranPosition::EndValue() {
    To = Get();
}
void LumTweenRectTranPosition::Deserialize(platform::FieldReader& f) {
    LumTweener::Deserialize(f);
    f.Read("Form", Form);
    f.Read("To", To);
    f.Read("MoveTime", MoveTime);
}

Vec3 LumTweenLocalRotation::Get() const {
    return transform()->eulerAngles();
}
void LumTweenLocalRotation::Set(const Vec3& v) {
    transform()->set_eulerAngles(v);
}
std::shared_ptr<Tween> LumTweenLocalRotation::TweenTo(const Vec3& to, float duration) {
    // Rotates the transform directly instead of going through Get and Set, and keeps the tween for
    // PlayForward to check.
    mtweener = platform::Tweening::Rotate(transform(), to, duration);
    return mtweener;
}
void LumTweenLocalRotation::PlayForward() {
    // Once a tween has been made, in either direction, a further call does nothing, which stops a
    // second rotation from piling onto the first. Loop and PingPong still continue, as their
    // callbacks do not come through here.
    if (mtweener) return;
    StyleFunction(Form, To);
}
void LumTweenLocalRotation::PlayReverse() {
    StyleFunction(To, Form);
}
void LumTweenLocalRotation::StartValue() {
    Form = Get();
}
void LumTweenLocalRotation::EndValue() {
    To = Get();
}
void LumTweenLocalRotation::Deserialize(platform::FieldReader& f) {
    LumTweener::Deserialize(f);
    f.Read("Form", Form);
    f.Read("To", To);
    f.Read("MoveTime", MoveTime);
}

Vec3 LumTweenScale::Scale() const {
    return myTransform()->localScale();
}
Vec3 LumTweenScale::Get() const {
    return myTransform()->localScale();
}
void LumTweenScale::Set(const Vec3& v) {
    myTransform()->set_localScale(v);
}
void LumTweenScale::PlayForward() {
    StyleFunction(formScale, toScale);
}
void LumTweenScale::PlayReverse() {
    // With formScale 1 and toScale 2, the Once style jumps to 2 and then shrinks to 1.
    StyleFunction(toScale, formScale);
}
void LumTweenScale::StartValue() {
    formScale = Scale();
}
void LumTweenScale::EndValue() {
    toScale = Scale();
}
void LumTweenScale::Deserialize(platform::FieldReader& f) {
    LumTweener::Deserialize(f);
    f.Read("formScale", formScale);
    f.Read("toScale", toScale);
    f.Read("animTime", animTime);
}

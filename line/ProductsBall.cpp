/*
 * Carries a vehicle through its break-up and pays for it. initRig puts a pooled piece out and,
 * after a short delay, sets _isRecycled, which here means that the piece is live; FixedUpdate and
 * Update ignore it until then. FixedUpdate picks the next step by size and height: whole vehicles
 * split at the press, marked large pieces at the crusher, and small pieces pay at the bottom.
 * OnDivision hands the amounts to new pieces, GiveBack returns the old one and ReinitRig parks it.
 * OnMouseUp is a second way into the split, by touch.
 */
#include "line/ProductsBall.h"

#include <cmath>

#include "anim/Tween.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "framework/LogicScheduler.h"
#include "framework/PoolManager.h"
#include "line/DPlateing.h"
#include "line/DivisionEffect.h"
#include "physics/Collider2D.h"
#include "physics/Physics2D.h"
#include "physics/Rigidbody2D.h"
#include "presentation/ShakeCamera.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "resources/FieldReader.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/EventSystem.h"
#include "ui/RectTransform.h"

using platform::BigInteger;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr float kParkedAt = 1000;
constexpr std::uint32_t kCrushLayerMask = 0x4000;  // layer 14: vehicles and the press plates

// Books one delayed call on the ball. Without a GameController nothing is booked, and a piece put
// out by initRig would then not become live.
template <class F>
void OneOff(ProductsBall* ball, F fn, float delay) {
    if (GameController* gc = GameController::_instance)
        gc->mLogicScheduler().Schedule(ball, std::move(fn), delay, "");
}
}  // namespace

void ProductsBall::Deserialize(platform::FieldReader& f) {
    f.ReadEnum("size", _productsBallType,
               {{"Bingger", ProductsBallType::Bingger},
                {"Normal", ProductsBallType::Normal},
                {"Smaller", ProductsBallType::Smaller}});
    f.Read("radio", radio);
    f.Read("boomRadio", boomRadio);
}

void ProductsBall::Awake() {
    // A pooled piece takes a vehicle's amounts again and again: with room for the largest the
    // game counts, copying them in takes no memory while the line runs.
    constexpr std::size_t kLargestAmountBits = 2240;
    _mCurrentBallData.CostBase.Reserve(kLargestAmountBits);
    _mCurrentBallData.WorthBase.Reserve(kLargestAmountBits);
    _rig = GetComponent<platform::Rigidbody2D>();
    if (platform::Transform* c = transform()->Find("Collider"))
        _collider2D = c->gameObject()->GetComponent<platform::Collider2D>();
    if (platform::Transform* s = transform()->Find("Sprite"))
        _msprite = s->gameObject()->GetComponent<platform::SpriteRenderer>();
    if (_msprite) normalColor = _msprite->color;
    if (_productsBallType != ProductsBallType::Bingger) Effects = transform()->Find("Buff04");
}

// Puts the piece out at pos with the current gravity and large-piece radius. It clears the
// rare-metal mark, so the methods that set data and sprite have to run after it, or the mark is
// lost.
void ProductsBall::initRig(Vec3 pos) {
    if (!_mapRoot && GameController::_instance) _mapRoot = GameController::_instance->_mapRoot();
    if (_rig) _rig->set_gravityScale(GameDataUtils::GravityFoce);
    if (_productsBallType == ProductsBallType::Normal)
        if (auto* circle = dynamic_cast<platform::CircleCollider2D*>(_collider2D))
            circle->set_radius(GameDataUtils::normalBallRadio);
    isHasTrigger = false;
    isRareMetals = false;
    transform()->set_position(pos);
    if (_rig) {
        _rig->set_simulated(true);
        _rig->set_bodyType(platform::RigidbodyType2D::Dynamic);
        _rig->set_position({pos.x, pos.y});
    }
    if (_collider2D) _collider2D->set_enabled(true);
    // Until 0.1 has passed the piece falls as a body but does not split, pay or get moved in from
    // the sides.
    OneOff(
        this, [](ProductsBall& me) { me._isRecycled = true; }, 0.1f);
}

void ProductsBall::ShowRareMetal(bool on) {
    if (Effects) Effects->gameObject()->SetActive(on);
}

// Undoes what the piece picked up on the line and parks it with its physics off. It can run twice
// in a row, as it does after OnDivision when there is no pool, since the second run sets the same
// values again. isRareMetals and the amounts stay as they are, and OnSmallBallCollect reads both
// after giving the piece back.
void ProductsBall::ReinitRig() {
    if (Effects && Effects->gameObject()->activeSelf()) ShowRareMetal(false);
    if (_msprite) _msprite->color = normalColor;
    if (_collider2D) _collider2D->set_enabled(false);
    if (_rig) _rig->set_bodyType(platform::RigidbodyType2D::Kinematic);
    _isRecycled = false;
    if (isBoom) {
        isBoom = false;
        RemoveSpriteAnimation();
    }
    if (_rig) {
        _rig->set_velocity({0, 0});
        _rig->set_angularVelocity(0);
        _rig->set_drag(0);
        _rig->set_rotation(0);
        _rig->set_simulated(false);
    }
    transform()->set_eulerAngles({0, 0, 0});
    transform()->set_position({kParkedAt, kParkedAt, kParkedAt});
}

void ProductsBall::SetDataAndSpriteSm(const CurrentBallData& data, bool isMetals) {
    _mCurrentBallData = data;
    _mIndexID = data._indexID;
    switch (_productsBallType) {
        case ProductsBallType::Bingger:
            if (_msprite) _msprite->sprite = data._mspriteBig;
            break;
        case ProductsBallType::Smaller:
            if (_msprite) _msprite->sprite = data._mspriteSmall;
            // A small piece takes the mark from its parent and does not roll for it. The sprite is
            // removed because the Effects object is shown in its place.
            if (isMetals) {
                isRareMetals = true;
                if (_msprite) _msprite->sprite.reset();
                ShowRareMetal(true);
            }
            break;
        case ProductsBallType::Normal:
            break;
    }
}

void ProductsBall::SetDataAndSprite(const CurrentBallData& data, int detalIndex) {
    _mCurrentBallData = data;
    _mIndexID = data._indexID;
    switch (_productsBallType) {
        case ProductsBallType::Smaller:
            if (_msprite) _msprite->sprite = data._mspriteSmall;
            break;
        case ProductsBallType::Bingger:
            if (_msprite) _msprite->sprite = data._mspriteBig;
            break;
        case ProductsBallType::Normal:
            if (_msprite)
                _msprite->sprite = detalIndex == 0   ? data._msprite0
                                   : detalIndex == 1 ? data._msprite1
                                                     : data._msprite2;
            // Each large piece rolls for itself, so one vehicle can give both rare and usual
            // pieces; the small pieces then follow the large one they came from.
            ActualizeRandomSPBuff();
            break;
    }
}

void ProductsBall::ActualizeRandomSPBuff() {
    const BaseBuff& sp = GameDataUtils::_AllBuffsList[3];
    if (sp.duration > 0 && sp.StrID == "RareMetals" && platform::Random::value() <= kRareMetalsShare) {
        isRareMetals = true;
        if (_msprite) _msprite->sprite.reset();
        ShowRareMetal(true);
    }
}

void ProductsBall::SetGravityScale() {
    if (_rig) _rig->set_gravityScale(GameDataUtils::GravityFoce);
    if (_productsBallType == ProductsBallType::Normal)
        if (auto* circle = dynamic_cast<platform::CircleCollider2D*>(_collider2D))
            circle->set_radius(GameDataUtils::normalBallRadio);
}

void ProductsBall::PlaySpriteAnimation() {
    if (_msprite) _msprite->color = platform::Color(1, 0.25f, 0.2f, 1);
}

void ProductsBall::RemoveSpriteAnimation() {
    if (_msprite) _msprite->color = normalColor;
}

// Without a pool the piece is reset in place, so it leaves the line either way.
void ProductsBall::GiveBack() {
    if (PoolManager* pool = PoolManager::_ins)
        pool->EnQueueProductToPool(_productsBallType, this);
    else
        ReinitRig();
}

void ProductsBall::isBallFallOut() {
    _isRecycled = false;
    GiveBack();
    ReinitRig();
}

// The overlap query can also report the piece's own collider, which must not count as a hit.
// Another vehicle counts as well as a plate, since both are on the queried layer.
bool ProductsBall::IslegalCollider(const std::vector<platform::Collider2D*>& colliders) const {
    for (platform::Collider2D* c : colliders)
        if (c != _collider2D) return true;
    return false;
}

void ProductsBall::FixedUpdate() {
    if (!_isRecycled) return;
    // The first live piece outside guidance makes the call to RandomInFirst; the flag keeps later
    // pieces from repeating it.
    if (!GameDataUtils::isMonryCome && !GameDataUtils::IsinGuidance) {
        GameDataUtils::isMonryCome = true;
        if (_mapRoot) _mapRoot->RandomInFirst();
    }
    Vec3 pos = transform()->position();
    if (pos.y >= 10) return;
    if (pos.y <= -5) {
        isBallFallOut();
        return;
    }
    switch (_productsBallType) {
        case ProductsBallType::Bingger: {
            // During guidance the press leaves vehicles whole, and the touch in OnMouseUp splits
            // them instead.
            if (!_mapRoot || GameDataUtils::IsinGuidance) break;
            if (pos.y > _mapRoot->GetMotionClipPos().y) break;
            // One list for every vehicle's look each step: no allocation once it has grown.
            static std::vector<platform::Collider2D*> hits;
            platform::Physics2D::OverlapCircleNonAlloc({pos.x, pos.y}, radio, hits,
                                                       kCrushLayerMask);
            if (IslegalCollider(hits)) {
                if (isBoom)
                    BombBoom();
                else {
                    OnDivision();
                    ReinitRig();
                }
                ++GameDataUtils::_achievementBuriedPoint._CurshedNum;
            }
            // A vehicle that came through without an overlap is split at 2.8 anyway. OnDivision
            // clears _isRecycled, so one already split above is not split again in the same step.
            if (_isRecycled && pos.y <= 2.8f) {
                OnDivision();
                ReinitRig();
                ++GameDataUtils::_achievementBuriedPoint._CurshedNum;
            }
            break;
        }
        case ProductsBallType::Normal:
            // Height alone is not enough: a large piece without the tooth mark falls on to -5 and
            // is given back unpaid.
            if (_mapRoot && _mapRoot->dPlateing() &&
                pos.y <= _mapRoot->dPlateing()->_DPlateingDivisionPoint && isHasTrigger) {
                OnDivision();
                ReinitRig();
            }
            break;
        case ProductsBallType::Smaller:
            if (pos.y <= -2.74f) OnSmallBallCollect();
            break;
    }
}

void ProductsBall::Update() {
    if (!_isRecycled) return;
    Vec3 pos = transform()->position();
    // A piece at the side limit is moved one unit inward: -3.2 becomes -2.2.
    if (pos.x <= -3)
        transform()->set_position({pos.x + 1, pos.y, pos.z});
    else if (pos.x >= 3)
        transform()->set_position({pos.x - 1, pos.y, pos.z});
    if (_productsBallType == ProductsBallType::Normal && _mapRoot &&
        pos.y > _mapRoot->GetMotionClipPos().y) {
        if (AddFoce) return;
        // Set even when the piece is too far from the sides to be pushed, so its next check comes
        // 5.0 later.
        AddFoce = true;
        if (_rig) {
            if (pos.x <= -2.6f)
                _rig->AddForce({1000, 0});
            else if (pos.x >= 2.6f)
                _rig->AddForce({-1000, 0});
        }
        OneOff(
            this, [](ProductsBall& me) { me.AddFoce = false; }, 5.0f);
    }
    // Slows the fall of a whole vehicle during guidance; ReinitRig sets the drag back to 0.
    if (_productsBallType == ProductsBallType::Bingger && GameDataUtils::IsinGuidance && _rig)
        _rig->set_drag(1);
}

// Replaces the piece with three of the next size at the same place. Each gets the full amounts and
// not a third, so a vehicle ends as up to nine small pieces: with worth 10 and multiplier 2 each
// usual piece pays 20, 180 in all. A piece the pool does not supply is left out.
void ProductsBall::OnDivision() {
    _isRecycled = false;
    TempVec = transform()->position();
    PoolManager* pool = PoolManager::_ins;
    if (pool) {
        if (_productsBallType == ProductsBallType::Bingger) {
            for (int i = 0; i < 3; ++i) {
                ProductsBall* piece =
                    pool->DequeueProductForPool(ProductsBallType::Normal, TempVec, true);
                if (piece) piece->SetDataAndSprite(_mCurrentBallData, i);
            }
        } else if (_productsBallType == ProductsBallType::Normal) {
            for (int i = 0; i < 3; ++i) {
                ProductsBall* piece =
                    pool->DequeueProductForPool(ProductsBallType::Smaller, TempVec, true);
                if (piece) piece->SetDataAndSpriteSm(_mCurrentBallData, isRareMetals);
            }
        }
    }
    GiveBack();
}

// Pays the worth times the multiplier, and three times that for rare metal: worth 10 and
// multiplier 2 give 20 or 60. The piece is given back before the mark and the worth are read, so
// resetting a piece must leave both untouched.
void ProductsBall::OnSmallBallCollect() {
    GiveBack();
    int m = GameDataUtils::IncomeMultiplier();
    if (isRareMetals) {
        m *= kRareMetalsFactor;
        isRareMetals = false;
    }
    // Pieces fall out many times a second: the amount is worked out in a number kept for it,
    // which soon has the room it needs.
    static BigInteger amount;
    amount = _mCurrentBallData.WorthBase;
    amount *= static_cast<long>(m);
    if (GameController* gc = GameController::_instance) gc->AddCurrentExpUnit(amount);
    GameDataUtils::_collectMoney += amount;
}

// Pays for and returns the live vehicles closer than boomRadio and pushes the farther ones away,
// leaving out those above 10. The exploding vehicle is at distance 0 from itself, so when the
// pool's list holds it, it is paid for and returned like the rest.
void ProductsBall::BombBoom() {
    const auto& parts = GameDataUtils::_PartsOptionData;
    // The level of the eighth part sets the push: level 0 gives 80, level 5 gives 135. With fewer
    // than eight parts the level counts as 0.
    int level = parts.size() > 7 ? parts[7]._mPromotionLevel : 0;
    baseForce = increaseForce * static_cast<float>(level) + 80;
    PoolManager* pool = PoolManager::_ins;
    if (!pool) return;
    Vec3 me = transform()->position();
    // The pool keeps given-back vehicles in this list until the end of the frame; they are no
    // longer live, so the walk passes them by.
    auto victims = pool->CurrentBallsInWorld0();
    for (ProductsBall* b : victims) {
        if (!b || !b->IsRecycled()) continue;
        Vec3 p = b->transform()->position();
        if (p.y > 10) continue;
        Vec2 d{p.x - me.x, p.y - me.y};
        if (d.Length() < boomRadio) {
            // Goes straight into the money, without the income multiplier: worth 10 gives 450. The
            // vehicle is returned whole, so no pieces of it pay later.
            GameDataUtils::_currentMoney += b->_mCurrentBallData.WorthBase * BigInteger(45);
            b->_isRecycled = false;
            pool->EnQueueProductToPool(ProductsBallType::Bingger, b);
            if (DivisionEffect* e = pool->DequeueEffectForPool(1, p)) PlayBoomAnimation(e);
        } else if (b->_rig) {
            b->_rig->AddForce(d.Normalized() * baseForce, platform::ForceMode2D::Impulse);
        }
    }
    pool->DequeueEffectForPool(0, me);
    // The loop changed the money field directly, so listeners are told once, after the last
    // payment.
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("UpdateTextMoney", nullptr);
}

void ProductsBall::PlayBoomAnimation(DivisionEffect* moneyImage) {
    auto* rt =
        moneyImage ? dynamic_cast<platform::RectTransform*>(moneyImage->transform()) : nullptr;
    if (!rt) return;
    // The tween finishes after this method has returned, so its last step tests a Ref in case the
    // effect is gone by then.
    platform::Ref<platform::RectTransform> ref(rt);
    platform::Tweening::AnchorPos(rt, endCoinPos, 0.6f)
        ->SetEase(platform::Ease::InCubic)
        ->SetUpdate(true)
        ->OnComplete([ref] {
            if (ref) ref->set_anchoredPosition({4000, 4000});
        });
}

// Splits a whole vehicle by touch, without waiting for the press. In guidance this needs
// guidanceBallClick; otherwise a touch with DropContent selected. A live vehicle with isBoom set
// explodes instead when it is at or below 10, and returns early because BombBoom has already dealt
// with it.
void ProductsBall::OnMouseUp() {
    if (_productsBallType != ProductsBallType::Bingger) return;
    if (GameDataUtils::IsinGuidance) {
        if (!_mapRoot || !_mapRoot->guidanceBallClick) return;
        _mapRoot->OnClickProBallInGuidance();
        SDKSupervisorDemo::GADesignEvent("Guide_HitTheCar", {});
    } else {
        platform::EventSystem* es = platform::EventSystem::current();
        platform::GameObject* sel = es ? es->currentSelectedGameObject() : nullptr;
        if (platform::Input::touchCount() < 1 || !sel || sel->name() != "DropContent") return;
        if (transform()->position().y <= 10 && _isRecycled && isBoom) {
            BombBoom();
            ShakeCamera::ShakeMain();
            ++GameDataUtils::_achievementBuriedPoint._TapAndBreak;
            return;
        }
    }
    OnDivision();
    ReinitRig();
    ShakeCamera::ShakeMain();
    ++GameDataUtils::_achievementBuriedPoint._TapAndBreak;
}

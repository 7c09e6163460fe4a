#pragma once
#include <cstdint>
#include <functional>

#include "platform/core/Math.h"

class GameObject;
class Image;
class Object;

enum class Ease { Default, Linear };  // Default is out-quad: fast start, gentle stop

// Our own small tweening module: moves, scales and fills over game time. A tween
// holds its target by a handle and ends quietly (without its callback) when the
// target is destroyed. A new move, scale or fill of an object replaces that
// object's earlier one of the same kind, which also ends quietly; MoveLocalX is a
// move of the position like MoveLocal, so each replaces the other.
// Every part's objects are tweened, so this is the core's; a fill drives an image, so the
// code is the widgets': platform/ui/Tweens.cpp.
namespace Tweens {
using TweenId = uint64_t;
using Callback = std::function<void()>;

TweenId MoveLocal(GameObject* target, Vec3 to, float duration, Ease ease = Ease::Default, Callback onComplete = {});
TweenId MoveLocalX(GameObject* target, float x, float duration, Ease ease = Ease::Default, Callback onComplete = {});
TweenId ScaleLocal(GameObject* target, Vec3 to, float duration, Ease ease = Ease::Default, Callback onComplete = {});
TweenId FillAmount(Image* target, float to, float duration, Ease ease = Ease::Default, Callback onComplete = {});
// Any float: `apply` receives the eased value each step.
TweenId Value(Object* owner, float from, float to, float duration, std::function<void(float)> apply,
              Ease ease = Ease::Default, Callback onComplete = {});

void Cancel(TweenId id);
void CancelAll(const Object* owner);
bool IsTweening(const Object* owner);
size_t Count();

void Step(float gameDelta);
float Evaluate(Ease ease, float t);
}  // namespace Tweens

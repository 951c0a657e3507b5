#pragma once
// Tweens of a node's transform, bound to the node (they die with it):
//     DOLocalMoveY(node, 2.0f, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
// Positions in world units, angles in degrees. The one-axis forms leave the
// other axes to whatever else moves them. A null node gives an inactive
// tween and one warning.
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class Node;

Tween DOMove(Node* node, Vec3 to, float duration);  // world position
Tween DOMoveX(Node* node, float to, float duration);
Tween DOMoveY(Node* node, float to, float duration);
Tween DOMoveZ(Node* node, float to, float duration);
Tween DOLocalMove(Node* node, Vec3 to, float duration);
Tween DOLocalMoveX(Node* node, float to, float duration);
Tween DOLocalMoveY(Node* node, float to, float duration);
Tween DOLocalMoveZ(Node* node, float to, float duration);

Tween DOScale(Node* node, float to, float duration);  // every axis to `to`
Tween DOScale(Node* node, Vec3 to, float duration);
Tween DOScaleX(Node* node, float to, float duration);
Tween DOScaleY(Node* node, float to, float duration);
Tween DOScaleZ(Node* node, float to, float duration);

// Euler angles; Fast takes the shorter way round each axis.
Tween DORotate(Node* node, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Node* node, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateX(Node* node, float to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateY(Node* node, float to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotateZ(Node* node, float to, float duration, RotateMode mode = RotateMode::Fast);

// Punches (punch.h): swing by `punch` and settle back on the start value.
Tween DOPunchScale(Node* node, Vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);
Tween DOPunchPosition(Node* node, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);  // local position
Tween DOPunchRotation(Node* node, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1);  // local angles

// The node's own tweens (not those of its components), as Tween::Kill etc.
int DOKill(Node* node, bool complete = false);
int DOComplete(Node* node);
int DOPause(Node* node);
int DOPlay(Node* node);

}  // namespace engine

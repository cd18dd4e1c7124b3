/*
 * Moves the object along x in 0.7 seconds, then runs the callback it took over.
 */
#include "shell/effects/move_director.h"

#include "engine/time/tween.h"

namespace corallune {

REGISTER_COMPONENT(MoveDirector);

void MoveDirector::Move(float posX, Callback<> callback) {
    MoveX(this, posX, 0.7f).OnComplete(std::move(callback));
}

}  // namespace corallune

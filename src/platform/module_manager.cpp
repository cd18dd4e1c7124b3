/*
 * Claims the service's single place, leaving its object's name unchanged.
 */
#include "platform/module_manager.h"

namespace corallune {

REGISTER_COMPONENT(ModuleManager);

void ModuleManager::Wake() {
    Claim(Rename::No);
}

}  // namespace corallune

#pragma once

#include "platform/persistent_service.h"

namespace corallune {

class ModuleManager : public PersistentService<ModuleManager> {
public:
    static constexpr auto OBJECT_NAME = "[ModuleManager]";

    /// Pages call this when they come into view. Nothing hangs on it.
    void EnterModule(const std::string& /*moduleName*/, bool /*isShowAds*/) {}

private:
    void Wake() override;
};

}  // namespace corallune

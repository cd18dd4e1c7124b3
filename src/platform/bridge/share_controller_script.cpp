/*
 * Passes pictures to the phone's adapter for sharing or for the album. A share is handed over
 * without a result, while a save is answered here, both by its return value and by a message to
 * the named scene object.
 */
#include "platform/bridge/share_controller_script.h"

#include "engine/scene/scene_object.h"
#include "platform/bridge/adapters.h"
#include "platform/bridge/on_phone.h"

namespace corallune {

void ShareControllerScript::SetCallbackObjectNameForShare(const std::string& name) {
    // Kept as well as handed over, because `SaveImage` looks the receiver up by this name itself.
    _callbackObjectName = name;
    CallOnPhone(&KelvoInternalAdapter::setCallbackObjName, name);
}

void ShareControllerScript::ShareToEmail(const std::string& subject, const std::string& message,
                                         const std::string& imagePath) {
    CallOnPhone(&KelvoInternalAdapter::sendEmailAndFilePic, subject, message, imagePath);
}

std::optional<std::string> ShareControllerScript::SaveImage(const std::string& path, std::string_view imageBytes,
                                                            std::size_t /*length*/) {
    if (!OnPhone()) return {};
    Files::WriteFailure failure{};
    std::optional<std::string> file = KelvoInternalAdapter::getInstance().saveImageToAlbum(path, imageBytes, &failure);
    // With no name set, or no object of that name, only the return value tells the outcome.
    if (SceneObject* receiver = _callbackObjectName.empty() ? nullptr : SceneObject::Find(_callbackObjectName)) {
        if (file) {
            receiver->Send("OnSaveImageSuccessed", "saved successfully");
        } else {
            // Any failure other than these two kinds is reported as `FAILED`.
            const std::string_view why = failure == Files::WriteFailure::NoRoom        ? NO_ROOM
                                         : failure == Files::WriteFailure::NotWritable ? NOT_WRITABLE
                                                                                       : FAILED;
            receiver->Send("OnSaveImageFailed", std::string(why));
        }
    }
    return file;
}

}  // namespace corallune

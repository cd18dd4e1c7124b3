#pragma once

#include <cstdint>
#include <string>

namespace corallune {

/// One bit for each of the phone's runtime permissions.
enum PERMISSION : std::int64_t {
    kReadCalendar = 1 << 0,
    kWriteCalendar = 1 << 1,
    kCamera = 1 << 2,
    kReadContacts = 1 << 3,
    kWriteContacts = 1 << 4,
    kGetAccounts = 1 << 5,
    kAccessFineLocation = 1 << 6,
    kAccessCoraseLocation = 1 << 7,
    kRecordAudio = 1 << 8,
    kReadPhoneState = 1 << 9,
    kCallPhone = 1 << 10,
    kReadCallLog = 1 << 11,
    kWriteCallLog = 1 << 12,
    kAddVoicemail = 1 << 13,
    kUseSIP = 1 << 14,
    kProcessOutgoingCalls = 1 << 15,
    kBodySensors = 1 << 16,
    kSendSMS = 1 << 17,
    kReadSMS = 1 << 18,
    kReceiveSMS = 1 << 19,
    kReceiveWapPush = 1 << 20,
    kReceiveMMS = 1 << 21,
    kReadExternalStorage = 1 << 22,
    kWriteExternalStorage = 1 << 23,
};

/// Asks the player for permissions; the host answers the named object. Off a phone nothing is asked or answered.
class RuntimePermissionScript {
public:
    /// A script apart from the facade's own.
    static RuntimePermissionScript& getInstance();

    void setCallbackObjectName(const std::string& name);
    void requestRuntimePermissions(int requestCode, std::int64_t permission);

private:
    std::string _callbackObjectName;
};

}  // namespace corallune

#pragma once

#include <map>

#include "engine/core/ref.h"
#include "engine/interop/java_backend.h"
#include "host/desktop.h"
#include "host/host_settings.h"

namespace corallune {

/// Stands in for a phone's host layer on a desktop, and answers to the same classes, fields and methods.
class StandInHost : public JavaBackend, public Tracked {
public:
    enum class Mode {
        Live,
        /// Nothing leaves the program and a run always goes the same way: mails are only noted, and count as sent,
        /// and the ad networks use no threads.
        Rehearsal,
    };

    /// Makes the current world a phone with this host and the stand-in ad networks; call it before the first scene
    /// is loaded. Albums go under `storageRoot`, or else under the world's data folder if it has one.
    static StandInHost& Attach(HostSettings settings, Mode mode, std::string storageRoot = {});

    /// Every mail that the game has asked for.
    const std::vector<Mail>& Mails() const { return m_mails; }

    std::string PlayerClass() const override;
    JavaObject ReadStatic(const std::string& className, const std::string& field) override;
    std::vector<HostMessage> TakeMessages() override;

private:
    class Service;

    StandInHost(HostSettings settings, Mode mode, std::string storageRoot);

    Service& AddService(const std::string& className, const std::string& field = "instance");
    void AddActivities();
    void AddAdsManager();
    void AddInternalManager();
    void AddPermissionHelper();
    void AddAnalyticsManager();

    void Tell(const std::string& listener, std::string handler, std::string argument = {});
    void Visit(const std::string& address, const std::string& otherwise);
    void SendMail(Mail mail);
    void AnswerMails();
    void AskPermission(int requestCode);

    HostSettings m_settings;
    Mode m_mode;
    std::string m_storageRoot;
    /// By the class's name, a dot and the field's.
    std::map<std::string, std::shared_ptr<Service>> m_services;
    std::string m_internalListener, m_permissionListener;
    std::vector<HostMessage> m_messages;
    std::vector<Mail> m_mails;
    std::vector<MailHandOver> m_openShares, m_openMails;
    bool m_permitted = false, m_rated = false;
};

}  // namespace corallune

/*
 * Answers the game's Java calls on a desktop with ordinary C++ functions. The constructor fills a
 * table of services, one for each class and static field; `ReadStatic` hands a service out, and
 * `Service::Invoke` finds the method in it. Replies to the game are not delivered on the spot:
 * `Tell` queues them for the listener object whose name the game has set, and `TakeMessages` hands
 * them over. Mails, permission questions and the news request all answer this way.
 */
#include "host/stand_in_host.h"

#include <filesystem>

#include "engine/input/application.h"
#include "engine/interop/interop.h"
#include "engine/storage/files.h"
#include "host/host_dialog.h"
#include "host/host_toast.h"
#include "host/stand_in_networks.h"

namespace corallune {
namespace {

using String = const std::string&;

int CountAssetFiles(String path) {
    std::error_code missing;
    // With an error code the iterator does not throw for a folder that cannot be opened but equals
    // the end, so the count is 0. Entries of subfolders are not counted.
    const std::filesystem::directory_iterator files(Files::StreamingFolder() + "/" + path, missing);
    return static_cast<int>(std::distance(begin(files), end(files)));
}

}  // namespace

/// One host object. As in Java, a method is found by its name and its exact type.
class StandInHost::Service : public JavaObject::Target {
public:
    explicit Service(std::set<std::string> failing) : m_failing(std::move(failing)) {}

    template <class Body>
    void Add(String name, Body body) {
        // `std::function` works out the result and parameter types from the body, so the lambda's
        // own signature decides which Java signature the method answers to.
        AddTyped(name, std::function(body));
    }

    JavaValue Invoke(const JavaCall& call) override {
        // The key is the name followed by the signature, which lets methods share a name. A call
        // whose types differ from the registered ones finds nothing.
        const auto method = m_methods.find(call.method + call.Signature());
        if (method == m_methods.end()) throw JavaError("there is no such method");
        // Checked after the lookup and by name alone: a listed name makes all its overloads fail,
        // but a call with wrong types still reports a missing method.
        if (m_failing.contains(call.method)) throw JavaError("the host file makes it fail");
        return method->second(call.arguments);
    }

private:
    using Arguments = std::vector<JavaValue>;

    template <class Result, class... Params>
    void AddTyped(String name, std::function<Result(Params...)> body) {
        using Boxed = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        // A sample call with default values, made only to get its signature. `decay` turns a
        // `const std::string&` parameter into the `std::string` that a call carries, and a void
        // result is represented by `monostate`.
        const JavaCall shape{name, {JavaValue(std::decay_t<Params>())...}, Boxed()};
        m_methods[name + shape.Signature()] = [body](const Arguments& arguments) {
            return Unbox(body, arguments, std::index_sequence_for<Params...>());
        };
    }

    // Spreads the argument list over the body's parameters. The signature in the key has already
    // matched the types, so each `get` asks for the type that is held.
    template <class Result, class... Params, std::size_t... I>
    static JavaValue Unbox(const std::function<Result(Params...)>& body, const Arguments& arguments,
                           std::index_sequence<I...>) {
        if constexpr (std::is_void_v<Result>) {
            body(std::get<std::decay_t<Params>>(arguments[I])...);
            return {};
        } else {
            return body(std::get<std::decay_t<Params>>(arguments[I])...);
        }
    }

    std::set<std::string> m_failing;
    std::map<std::string, std::function<JavaValue(const Arguments&)>> m_methods;
};

StandInHost& StandInHost::Attach(HostSettings settings, Mode mode, std::string storageRoot) {
    // Must come before `settings` is moved into the host. The networks keep copies of their parts.
    AttachStandInNetworks(settings, mode == Mode::Live);
    // An empty root stays empty when the world has no data folder either.
    if (storageRoot.empty() && !Files::DataFolder().empty()) storageRoot = Files::DataFolder() + "/Pictures";
    // The constructor is private, so `make_unique` cannot reach it. Interop takes ownership in the
    // next step, and the returned reference lasts only as long as the host does.
    auto* host = new StandInHost(std::move(settings), mode, std::move(storageRoot));
    Interop::Attach(std::unique_ptr<JavaBackend>(host));
    return *host;
}

StandInHost::StandInHost(HostSettings settings, Mode mode, std::string storageRoot)
    : m_settings(std::move(settings)), m_mode(mode), m_storageRoot(std::move(storageRoot)) {
    AddActivities();
    AddAdsManager();
    AddInternalManager();
    AddPermissionHelper();
    AddAnalyticsManager();
}

std::string StandInHost::PlayerClass() const {
    return "corallune.Player";
}

JavaObject StandInHost::ReadStatic(String className, String field) {
    const auto service = m_services.find(className + "." + field);
    if (service == m_services.end()) throw JavaError("there is no such field");
    // The object is given the shared pointer to the service, so repeated reads reach the same one.
    return JavaObject(service->second);
}

std::vector<HostMessage> StandInHost::TakeMessages() {
    // Done first, so that a share that has just ended is reported in this batch.
    AnswerMails();
    return std::exchange(m_messages, {});
}

StandInHost::Service& StandInHost::AddService(String className, String field) {
    // Each service gets its own copy of the failing names. Adding the same class and field again
    // would replace the earlier service.
    return *(m_services[className + "." + field] = std::make_shared<Service>(m_settings.failingMethods));
}

void StandInHost::AddActivities() {
    AddService("com.common.android.LaunchActivity", "actInstance").Add("gameIsReady", [] {});
    Service& activity = AddService(PlayerClass(), "currentActivity");
    activity.Add("getDebugMode", [this] { return m_settings.debugMode; });
    activity.Add("quitGame", [] { Application::Current().Quit(); });
}

void StandInHost::AddAdsManager() {
    Service& ads = AddService("com.common.ads.AdsManager");
    ads.Add("setCallbackObjName", [](String) {});
    // The lambda returns a copy of the text, not a reference, which makes the result type a plain
    // string. A kind without an id gives an empty one.
    ads.Add("getAdid", [this](int type) { return m_settings.adIds[static_cast<AdType>(type)]; });
    ads.Add("getTestDeviceid", [this] { return m_settings.testDeviceId; });
    ads.Add("getMetaString", [this](String key) { return m_settings.metaStrings[key]; });
}

void StandInHost::AddInternalManager() {
    Service& manager = AddService("com.common.android.InternalInterfaceManager");
    manager.Add("setCallbackObjectName", [this](String name) { m_internalListener = name; });
    manager.Add("makeToast", [](String message) { HostToast::Show(message); });
    manager.Add("popAlertDialog", [](String message) { HostDialog::Show("host/Alert", {message}, {}); });

    // `isRate` reports yes from here on, whether or not there is an address to open. This is held
    // in memory only, so a new host starts with no.
    manager.Add("rateUs", [this] {
        m_rated = true;
        Visit(m_settings.rateAddress, "Thank you!");
    });
    manager.Add("isRate", [this] { return m_rated; });
    manager.Add("openUrl", [](String address) { Application::Current().OpenAddress(address); });
    manager.Add("showMoreGame", [this] { Visit(m_settings.moreGamesAddress, "There are no more games yet."); });
    manager.Add("doNewsBlast", [this] { Tell(m_internalListener, "NBViewDidNotShow"); });

    manager.Add("getSdCardPath", [this] { return m_storageRoot; });
    manager.Add("refreshDCIM", [](String path) { Log::Info("Saved {}", path); });
    // With an empty picture this is handled as a plain mail, which sends no reply.
    manager.Add("sendEmailAndFilePic", [this](String subject, String body, String picture) {
        SendMail({subject, body, picture});
    });
    manager.Add("sendMailByIntent", [this](String subject, String body) { SendMail({subject, body, ""}); });

    manager.Add("checkNetworkAvailable", [] { return Application::Current().InternetReachable(); });
    manager.Add("isTablet", [] { return true; });
    manager.Add("densityScale", [] { return 1.0f; });
    manager.Add("listAssetFiles", &CountAssetFiles);
    for (const char* idle : {"dissmissRateUs", "endSession"}) manager.Add(idle, [] {});
}

void StandInHost::AddPermissionHelper() {
    Service& helper = AddService("com.common.android.permission.PermissionHelper");
    helper.Add("setCallbackObjectName", [this](String name) { m_permissionListener = name; });
    // The second argument is not used but has to be there, since it is part of the signature that
    // the call is matched by.
    helper.Add("requestRuntimePermissionsForGame", [this](int code, std::int64_t) { AskPermission(code); });
}

// Nothing about the player is kept or sent anywhere.
void StandInHost::AddAnalyticsManager() {
    Service& analytics = AddService("com.common.android.analyticscenter.AnalyticsManager");
    for (const char* name : {"startAllSessions", "endSession"}) analytics.Add(name, [] {});
    for (const char* name : {"setCallbackObjName", "sendScreenEvent"}) analytics.Add(name, [](String) {});
    analytics.Add("startSession", [](int) {});
    // The two `sendEvent` methods live side by side because their parameters give them different
    // keys.
    analytics.Add("sendEvent", [](String, String) {});
    analytics.Add("sendEvent", [](String, String, String, std::int64_t) {});
}

void StandInHost::Tell(String listener, std::string handler, std::string argument) {
    // Without a listener there is nobody to address, so the message is dropped and not kept for a
    // later one.
    if (!listener.empty()) m_messages.push_back({listener, std::move(handler), std::move(argument)});
}

void StandInHost::Visit(String address, String otherwise) {
    if (address.empty()) {
        HostToast::Show(otherwise);
    } else {
        Application::Current().OpenAddress(address);
    }
}

void StandInHost::SendMail(Mail mail) {
    const bool isShare = !mail.attachment.empty();
    // In `Live` mode, making the hand-over starts the mail program, and `AnswerMails` reports a
    // share later. In `Rehearsal` a share succeeds at once. Plain mails get no reply in either
    // mode.
    if (m_mode == Mode::Live) {
        (isShare ? m_openShares : m_openMails).emplace_back(mail);
    } else if (isShare) {
        Tell(m_internalListener, "OnShareSuccessed");
    }
    // Comes last because it moves the mail, which the hand-over above still reads.
    m_mails.push_back(std::move(mail));
}

void StandInHost::AnswerMails() {
    // Plain mails are polled only to collect their ended processes; the outcome is not passed on.
    std::erase_if(m_openMails, [](MailHandOver& mail) { return mail.Outcome().has_value(); });
    // A share leaves the list in the same pass that reports it, so its outcome is told once.
    std::erase_if(m_openShares, [this](MailHandOver& share) {
        const std::optional<bool> taken = share.Outcome();
        if (taken) Tell(m_internalListener, *taken ? "OnShareSuccessed" : "OnShareFailed");
        return taken.has_value();
    });
}

// As on a phone, a yes is not asked for twice.
void StandInHost::AskPermission(int requestCode) {
    // The request code goes back as text, so that the game can match the reply to its request:
    // code 7 returns as "7". A no leaves `m_permitted` false, and the next request asks again.
    const auto answer = [this, requestCode](bool granted) {
        m_permitted = granted;
        Tell(m_permissionListener, granted ? "onPermissionGranted" : "onPermissionDenied", std::to_string(requestCode));
    };
    if (m_permitted) {
        answer(true);
    } else {
        HostDialog::Show("host/Permission", {}, {this, answer});
    }
}

}  // namespace corallune

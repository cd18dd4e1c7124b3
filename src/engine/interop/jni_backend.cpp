/*
 * Implements `JavaBackend` on JNI. Work in Java runs inside a `Scope`, which owns the local
 * references and turns pending exceptions into `JavaError`. Calls go out through
 * `JniObject::Invoke`, which boxes the arguments and picks the JNI function by the expected
 * result. Messages come the other way: Java calls `ReceiveMessage`, which fills the shared `inbox`
 * until `TakeMessages` empties it.
 */
#include "engine/interop/jni_backend.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace corallune {
namespace {

/// One piece of work in the Java machine: frees its local references, and turns Java's exceptions into ours.
class Scope {
public:
    // The frame has room for at least 32 local references.
    explicit Scope(JNIEnv* env) : m_env(env) { m_env->PushLocalFrame(32); }
    explicit Scope(JavaVM& machine) : Scope(Environment(machine)) {}
    // References made in this scope die here. What has to outlive it must be copied, as texts are,
    // or held by a global reference.
    ~Scope() { m_env->PopLocalFrame(nullptr); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    JNIEnv* operator->() const { return m_env; }

    void Check() const {
        jthrowable thrown = m_env->ExceptionOccurred();
        if (!thrown) return;
        // Cleared before anything else is called, because JNI allows hardly any calls while an
        // exception is pending. `thrown` is a reference of its own and stays valid.
        m_env->ExceptionClear();
        jmethodID toString = m_env->GetMethodID(m_env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
        jobject text = m_env->CallObjectMethod(thrown, toString);
        if (!m_env->ExceptionCheck()) throw JavaError(FromJava(text));
        m_env->ExceptionClear();
        throw JavaError("an exception that cannot describe itself");
    }

    // The JNI call is the argument, so it has run by the time `Check` looks for its exception. The
    // value is handed on only if there was none.
    template <class T>
    T Checked(T value) const {
        Check();
        return value;
    }

    jclass Class(std::string name) const {
        // JNI wants slashes: "java.lang.String" is looked up as "java/lang/String".
        std::replace(name.begin(), name.end(), '.', '/');
        return Checked(m_env->FindClass(name.c_str()));
    }

    jmethodID Method(jobject object, const char* name, const char* signature) const {
        return Checked(m_env->GetMethodID(m_env->GetObjectClass(object), name, signature));
    }

    // Text crosses as bytes, because JNI's own "UTF" strings are not UTF-8 beyond the 16-bit characters.
    jobject ToJava(const std::string& text) const {
        const auto size = static_cast<jsize>(text.size());
        jbyteArray bytes = Checked(m_env->NewByteArray(size));
        m_env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        jclass string = Class("java.lang.String");
        // The `String(byte[], String)` constructor, which decodes the bytes by the named charset.
        jmethodID make = Checked(m_env->GetMethodID(string, "<init>", "([BLjava/lang/String;)V"));
        return Checked(m_env->NewObject(string, make, bytes, Utf8()));
    }

    std::string FromJava(jobject string) const {
        if (!string) return {};
        jmethodID getBytes = Method(string, "getBytes", "(Ljava/lang/String;)[B");
        auto bytes = static_cast<jbyteArray>(Checked(m_env->CallObjectMethod(string, getBytes, Utf8())));
        // The length is in bytes, not characters, so the text is sized to hold the whole encoded
        // string.
        const jsize size = m_env->GetArrayLength(bytes);
        std::string text(size, '\0');
        m_env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

private:
    static JNIEnv* Environment(JavaVM& machine) {
        void* env = nullptr;
        // Only asks for the environment and doesn't attach the thread, so work on a thread that
        // Java doesn't know ends in a `JavaError`.
        if (machine.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) throw JavaError("this thread is not attached to Java");
        return static_cast<JNIEnv*>(env);
    }

    jstring Utf8() const { return Checked(m_env->NewStringUTF("UTF-8")); }

    JNIEnv* m_env;
};

// Puts an argument into the `jvalue` member that fits its type. A String is a local reference,
// which lives as long as the scope behind `java`.
struct Boxer {
    const Scope& java;

    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(std::int32_t value) const { return {.i = value}; }
    jvalue operator()(std::int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& value) const { return {.l = java.ToJava(value)}; }
};

/// Makes the call that gives the visited type.
struct Caller {
    const Scope& java;
    jobject object;
    jmethodID method;
    const jvalue* arguments;

    JavaValue operator()(std::monostate) const {
        java->CallVoidMethodA(object, method, arguments);
        return {};
    }
    // `jboolean` is an 8-bit integer. The comparison makes a real `bool`, so that the variant
    // holds the type that `JavaObject::Call` asks for.
    JavaValue operator()(bool) const { return java->CallBooleanMethodA(object, method, arguments) != JNI_FALSE; }
    JavaValue operator()(std::int32_t) const { return java->CallIntMethodA(object, method, arguments); }
    JavaValue operator()(std::int64_t) const { return std::int64_t{java->CallLongMethodA(object, method, arguments)}; }
    JavaValue operator()(float) const { return java->CallFloatMethodA(object, method, arguments); }
    JavaValue operator()(const std::string&) const {
        // Checked before the text is read, since `FromJava` makes further JNI calls, which must
        // not run with an exception pending.
        return java.FromJava(java.Checked(java->CallObjectMethodA(object, method, arguments)));
    }
};

class JniObject : public JavaObject::Target {
public:
    // Takes over the global reference, which the destructor deletes.
    JniObject(JavaVM& machine, jobject global) : m_machine(machine), m_object(global) {}
    ~JniObject() override {
        void* env = nullptr;
        // Asks for the environment directly, because a `Scope` throws on a thread that isn't
        // attached, and a destructor must not.
        if (m_machine.GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) static_cast<JNIEnv*>(env)->DeleteGlobalRef(m_object);
    }

    JavaValue Invoke(const JavaCall& call) override {
        const Scope java(m_machine);
        // The signature includes the result, so a method that takes the same arguments but returns
        // another type isn't found, and Java's error comes out as a `JavaError`.
        jmethodID method = java.Method(m_object, call.method.c_str(), call.Signature().c_str());
        std::vector<jvalue> arguments;
        for (const JavaValue& argument : call.arguments) arguments.push_back(std::visit(Boxer{java}, argument));
        // `call.result` is visited only for its type; its value is ignored.
        return java.Checked(std::visit(Caller{java, m_object, method, arguments.data()}, call.result));
    }

private:
    JavaVM& m_machine;
    jobject m_object;
};

/// A process has one Java machine, and a native method has no room for a pointer to its backend.
struct {
    // Java may send from any thread, while the game collects on its own.
    std::mutex mutex;
    std::vector<HostMessage> messages;
} inbox;

// Java's static `sendMessage` ends up here. A null text arrives as an empty one, and the texts are
// converted before the lock is taken, so it is held only for the append.
void JNICALL ReceiveMessage(JNIEnv* env, jclass, jstring object, jstring handler, jstring argument) {
    try {
        const Scope java(env);
        HostMessage message{java.FromJava(object), java.FromJava(handler), java.FromJava(argument)};
        const std::lock_guard lock(inbox.mutex);
        inbox.messages.push_back(std::move(message));
    } catch (const JavaError& error) {
        // A C++ exception must not pass through Java's frames, so it is raised as a Java one,
        // which the sender sees when this returns.
        env->ThrowNew(env->FindClass("java/lang/RuntimeException"), error.what());
    }
}

class JniBackend : public JavaBackend {
public:
    JniBackend(JavaVM& machine, std::string playerClass) : m_machine(machine), m_playerClass(std::move(playerClass)) {
        char name[] = "sendMessage";
        char signature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
        const JNINativeMethod method{name, signature, reinterpret_cast<void*>(&ReceiveMessage)};
        const Scope java(m_machine);
        // The player class must declare a native `sendMessage` that takes three Strings and
        // returns nothing. Otherwise Java raises an error, and `Check` makes the constructor fail
        // with it.
        java->RegisterNatives(java.Class(m_playerClass), &method, 1);
        java.Check();
    }

    std::string PlayerClass() const override { return m_playerClass; }

    // Through reflection, since JNI would want the field's declared type, which is the host's business.
    JavaObject ReadStatic(const std::string& className, const std::string& field) override {
        const Scope java(m_machine);
        jclass owner = java.Class(className);
        // `owner` is itself an object of `java.lang.Class`, so this finds `Class.getField`, which
        // sees public fields only, inherited ones included.
        jmethodID getField = java.Method(owner, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
        jobject found = java.Checked(java->CallObjectMethod(owner, getField, java.ToJava(field)));
        jmethodID get = java.Method(found, "get", "(Ljava/lang/Object;)Ljava/lang/Object;");
        // A static field needs no object to read from, hence the null argument.
        jobject value = java.Checked(java->CallObjectMethod(found, get, jobject{}));
        if (!value) return {};
        // The local reference ends with this scope, so the handle gets a global one.
        return JavaObject(std::make_shared<JniObject>(m_machine, java->NewGlobalRef(value)));
    }

    std::vector<HostMessage> TakeMessages() override {
        const std::lock_guard lock(inbox.mutex);
        // Swaps in an empty list under the lock, so a message sent meanwhile is either in this
        // batch or in the next.
        return std::exchange(inbox.messages, {});
    }

private:
    JavaVM& m_machine;
    std::string m_playerClass;
};

}  // namespace

// The backend and the objects it hands out keep a reference to `machine`, which must outlive them.
std::unique_ptr<JavaBackend> MakeJniBackend(JavaVM& machine, std::string playerClass) {
    return std::make_unique<JniBackend>(machine, std::move(playerClass));
}

}  // namespace corallune

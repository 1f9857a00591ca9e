#pragma once

#include <QString>
#include <windows.h>

// Kernel objects of the user's own (the single-instance mutex, the show
// request's event): named for the user in the namespace of the user's
// session, with an access list that names the user alone, so that neither
// another user nor another session reaches them.
namespace UserObject {

// "Local\vlpad-WHAT-" and the user's security identifier (S-1-5-21-…),
// which no other account has and which holds no backslash.
QString sessionName(const QString &what);

// The name as the system's calls take it.
inline const wchar_t *nativeName(const QString &name) {
    return reinterpret_cast<const wchar_t *>(name.utf16());
}

// Security attributes that give the user alone access.
class UserOnly {
public:
    UserOnly();
    ~UserOnly();
    UserOnly(const UserOnly &) = delete;
    UserOnly &operator=(const UserOnly &) = delete;

    // Null where the user's identifier cannot be read: the system's default
    // access list then, which names the user, the system and the
    // administrators.
    SECURITY_ATTRIBUTES *attributes();

private:
    SECURITY_ATTRIBUTES m_attributes = {};
    PSECURITY_DESCRIPTOR m_descriptor = nullptr;
};

} // namespace UserObject

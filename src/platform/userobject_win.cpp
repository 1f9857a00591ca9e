#include "platform/userobject_win.h"

#include <sddl.h>
#include <vector>

namespace {

// The process's user as S-1-5-21-…, or empty.
QString userSid() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<char> buffer(size);
    QString sid;
    wchar_t *text = nullptr;
    if (size && GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid, &text)) {
        sid = QString::fromWCharArray(text);
        LocalFree(text);
    }
    CloseHandle(token);
    return sid;
}

} // namespace

namespace UserObject {

QString sessionName(const QString &what) {
    static const QString sid = userSid();
    return QStringLiteral("Local\\vlpad-") + what + u'-' + sid;
}

UserOnly::UserOnly() {
    const QString sid = userSid();
    if (sid.isEmpty())
        return;
    // Protected (no inherited entries), one entry: all access for the user.
    const QString sddl = QStringLiteral("D:P(A;;GA;;;") + sid + u')';
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(nativeName(sddl), SDDL_REVISION_1,
                                                              &m_descriptor, nullptr))
        return;
    m_attributes.nLength = sizeof m_attributes;
    m_attributes.lpSecurityDescriptor = m_descriptor;
    m_attributes.bInheritHandle = FALSE;
}

UserOnly::~UserOnly() {
    if (m_descriptor)
        LocalFree(m_descriptor);
}

SECURITY_ATTRIBUTES *UserOnly::attributes() {
    return m_descriptor ? &m_attributes : nullptr;
}

} // namespace UserObject

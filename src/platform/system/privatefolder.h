#pragma once

#include <QString>

// Makes the folder at path for the user alone, whatever the umask, and keeps
// it so: on POSIX mode 0700, and one that is there open to others (made by
// hand, or by an older copy) is closed again; what stands there and is no
// folder of the user's (a file, a symbolic link, another user's folder) is
// refused. On Windows the folder is made with an access list that grants the
// user alone, which the files made in it inherit. The folder above it must
// be there. Returns why it could not, or an empty string.
QString makePrivateFolder(const QString &path);

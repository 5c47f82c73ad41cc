// File-system services of the kernel: directory listing, entry kinds, the
// system temporary directory and directories private to the user. Paths are
// the operating system's bytes (UTF-8).
#ifndef PLATFORM_FS_H
#define PLATFORM_FS_H

#include <string>
#include <vector>

enum class PlatFsKind {
    None,      // nothing exists at the path
    File,      // a regular file
    Directory, // a directory (never a link to one)
    Link,      // a symbolic link, whatever it points at
    Other      // devices, pipes, sockets
};

// The kind of the entry itself; a symbolic link is not followed.
PlatFsKind PlatFsGetKind(const char* acPath);

// Appends the names of the entries of a directory, except "." and "..", in
// the order the system gives them. Returns false, adding nothing, when the
// directory cannot be read.
bool PlatFsListDirectory(const char* acPath, std::vector<std::string>* pvecNames);

// True for an existing directory (links followed) the process may create
// entries in.
bool PlatFsIsWritableDirectory(const char* acPath);

// Creates one directory. Returns 0, or the errno (EEXIST when something
// already exists there).
int PlatFsMakeDirectory(const char* acPath, unsigned uMode);

// Removes an empty directory. Returns 0 or the errno.
int PlatFsRemoveDirectory(const char* acPath);

// Removes the entry at acPath, a directory with everything below it. A
// symbolic link is removed itself, never what it points at. Returns true when
// everything went; false when nothing existed or something stayed (the rest is
// still removed).
bool PlatFsRemoveTree(const char* acPath);

// Makes acPath a directory private to the effective user: created with mode
// 0700 when missing; an existing one must be a real directory (not a link)
// owned by the user and loses any group and other permissions. Returns 0, or
// an errno: ENOTDIR or ELOOP for a link or non-directory, EPERM for another
// owner.
int PlatFsPreparePrivateDirectory(const char* acPath);

// The system temporary directory without a trailing separator: TMPDIR when it
// names a writable directory, else "/tmp".
std::string PlatFsGetTempPath();

// The name of the per-user directory that holds a user's temporary
// directories below a shared base: "qrv-" and the effective user id.
std::string PlatFsUserDirectoryName();

#endif

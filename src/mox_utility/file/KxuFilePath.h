// A file path kept as the file system takes it (the bytes the user gave,
// UTF-8 on Linux), taken from and handed back in the current character-set
// mode. "/" and "\" both separate; "/" is written.
#ifndef KXU_FILE_PATH_H
#define KXU_FILE_PATH_H

#include <string>

class KxuString;

class KxuFilePath {
public:
    KxuFilePath();
    // Texts in the current mode.
    KxuFilePath(const std::string& strPath);
    KxuFilePath(const char* acPath);
    KxuFilePath(const KxuString& strPath);
    KxuFilePath(const KxuFilePath& other) = default;
    KxuFilePath& operator=(const KxuFilePath& other) = default;
    KxuFilePath& operator=(const KxuString& strPath);
    virtual ~KxuFilePath();

    // Joins strName (current mode) with one separator.
    KxuFilePath& AppendName(const std::string& strName);
    // Up to and including the last separator; empty without one. Current mode.
    std::string GetDirectory() const;
    // After the last separator; the whole path without one. Current mode.
    std::string GetFileName() const;
    // From the point of the file name's extension to the end, current mode; a
    // name that starts with its only point has none.
    std::string GetExtension() const;
    // strExtension (point included, current mode) replaces the extension or
    // is appended.
    KxuFilePath& ReplaceExtension(const std::string& strExtension);
    // Drops a trailing separator; two separators alone become empty.
    KxuFilePath& RemoveLastSeparator();

    // The stored path: the file system's form.
    const char* c_str_acp() const { return m_strPath.c_str(); }
    operator std::string() const { return m_strPath; }

private:
    std::string m_strPath;
};

#endif

// The 32-byte key with which members and footers of every package are
// scrambled. Packages can be read only with the key they were written with.
#ifndef QV_PACKAGE_KEY_H
#define QV_PACKAGE_KEY_H

enum : unsigned { QV_PACKAGE_KEY_SIZE = 32 };

// The key table, made on first use (thread-safe) and the same ever after.
const unsigned char* QvGetPackageKey();

#endif

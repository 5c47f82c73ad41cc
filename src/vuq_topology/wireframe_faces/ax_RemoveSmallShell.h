// Small shells: leftovers that carry no volume. A shell is small when it
// has no face use, when (with the status check) it is closed but made of
// pairs of faces lying exactly on each other, when it is two faces lying exactly
// on each other, or when its faces close a region that is narrow
// everywhere. The narrow-region test itself cleans a temporary shell and so
// comes back here; past a depth of nested small-shell tests a shell counts
// as not small without that test.
#ifndef AX_REMOVE_SMALL_SHELL_H
#define AX_REMOVE_SMALL_SHELL_H

#include "hdr/ax_ElementRecord.h"

// The depth of nested small-shell tests from which the narrow-region test
// is no longer asked.
enum { AX_SMALL_SHELL_MAX_DEPTH = 8 };

// One more nested small-shell test on this thread while it lives; every
// small-shell test holds one, so the depth counts the whole recursion
// through the narrow-region test and the shell cleaning.
class KtpSmallShellDepthScope {
public:
    KtpSmallShellDepthScope();
    ~KtpSmallShellDepthScope();
    KtpSmallShellDepthScope(const KtpSmallShellDepthScope&) = delete;
    KtpSmallShellDepthScope& operator=(const KtpSmallShellDepthScope&) = delete;
    // The nested tests now running on this thread.
    static int Depth();
};

// dTol and adTolMesh go to the exact duplicate test and the narrow-region
// test, fClosedRegion to the latter. *pbSmallShell (required: "pbSmallShell
// != 0") 1 for a small shell, else 0. 0; 99 after any failure (logged with
// the failing callee).
int ax_IsSmallShell(double dTol, const double adTolMesh[2], AX_ELEMENT* pzShell, int bCheckStatus, int fClosedRegion,
                    int* pbSmallShell);
// Removes the shell (required: "pzShell != 0") when the test with the
// status check finds it small; the caller's handle is not cleared. 0; 99.
int ax_RemoveSmallShell(double dTol, const double adTolMesh[2], int fClosedRegion, AX_ELEMENT* pzShell);

#endif

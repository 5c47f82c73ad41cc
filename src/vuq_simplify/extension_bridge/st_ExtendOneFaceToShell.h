// One extending face against the target faces of the shell, for one pass of
// the face extension: where its extended surface meets the targets, the
// face-face intersection edges on the targets and as the face's SSI edges,
// and the face's trimming edges (from the edge sequences, or from the
// intersection curves of its two ends). The trim itself is left to the
// caller.
#ifndef ST_EXTEND_ONE_FACE_TO_SHELL_H
#define ST_EXTEND_ONE_FACE_TO_SHELL_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/vm/vm_obb.h"

#include <vector>

namespace vuq {
class KtpExtendingFace;
class KtpIntTryPos;
} // namespace vuq

// The oriented box of a target face's surface; dValid below -0.5: not
// computed.
struct StFaceBox {
    VM_OBB zObb{};
    double dValid = -1.0;
};

// azBox: one box per target face (or null: none computed). The flags
// *pbPairTrimmed, *pbNewPos and *piNoIntersection are the caller's,
// cleared before the call; a new try position may be appended to
// *pvzIntTry. 0 the face is done for this pass (or was trimmed before);
// -1 it cannot be trimmed in this pass; 99 after logging.
int st_ExtendOneFaceToShell(vuq::KtpExtendingFace* pzExFace, int nTarget, AX_ELEMENT* const* apzTarget,
                            const StFaceBox* azBox, bool bOpenChain, bool bModifyTargetFace,
                            bool bAddFFIEdgeToExtendingFace, int iTrimMode, bool* pbPairTrimmed, bool* pbNewPos,
                            int* piNoIntersection, std::vector<vuq::KtpIntTryPos>* pvzIntTry);

#endif

/*
 * Removes left-handed placements by moving the mirroring from the instance matrices into the
 * content they show. The verifier tells left-handed instances from the others, and the builder
 * supplies the rules for a rebuild of the occurrence trees: how each instance matrix changes,
 * which matrix the content gets and how tree attributes follow. A single bool travels down the
 * rebuild and says whether the content at that level is the mirrored copy. The matrix changes on
 * both sides of a level must agree with that bool, or the content would move in space.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_CopyMirrorInstance.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceBaseOccTreeBuilder.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_MirrorMatrix.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_topology/face_shell_check/ax_OrientClosedShell.h"
#include "vuq_utility/ax_GetSystemHandednessType.h"

#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <memory>

namespace {

const char* const XFORM = "$Xform";
// Switches whose value 3 asks for outward closed shells afterwards.
const int AX_SW_RECREATE_VOLUME = 64;
const int AX_SW_CHECK_TFACE_SENSE = 150;

// Answers false for a left-handed instance. A degenerate matrix (0) and a missing one (1) both
// pass as not mirrored.
class InstanceHandednessVerifier : public vuq::KelOccTreeOccInstVisitor {
public:
    bool OnOccInstFound(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst) override
    {
        return st_GetInstSystemType(pzInst) != -1;
    }
};

class MirrorMatrixOccTreeBuilder : public vuq::InstanceBaseOccTreeBuilder<bool> {
public:
    MirrorMatrixOccTreeBuilder() : InstanceBaseOccTreeBuilder<bool>(std::make_unique<vuq::MirrorContextStorage>()) {}

    // Returns whether the child content must be mirrored, and rewrites the matrix M to match, with
    // S the mirror matrix. Plain parent: a right-handed M stays, a left-handed one becomes M*S
    // with a mirrored child. Mirrored parent: a right-handed M becomes S*M*S with a mirrored
    // child, a left-handed one S*M with a plain child. The result is not left-handed in any of the
    // four cases, and the content stays in place because S undoes itself.
    bool ModifyInstance(bool bParentMirrored, const vuq::OccInstPtr& pzInst) override
    {
        // Right-handed, degenerate or without "$Xform".
        const bool bRight = st_GetInstSystemType(pzInst) != -1;
        if (!bParentMirrored) {
            if (!bRight)
                st_SetInstMirroredMatrix(pzInst, false, true);
            return !bRight;
        }
        st_SetInstMirroredMatrix(pzInst, true, bRight);
        return bRight;
    }
    // Gives the matrix for the content of one context, S or the identity, as 16 doubles; the
    // result tells whether it is a real change.
    bool GetMatrix(bool bMirrored, double* adMatrix) override
    {
        const double adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        std::copy(bMirrored ? ST_MIRROR_MATRIX : adIdentity, (bMirrored ? ST_MIRROR_MATRIX : adIdentity) + 16,
                  adMatrix);
        return bMirrored;
    }
    void TransformOccTreeAttributes(bool bMirrored, const vuq::OccTreePtr& pzNewTree) override
    {
        KXU_GUARD("MirrorMatrixOccTreeBuilder::TransformOccTreeAttributes", [&] {
            if (!bMirrored)
                return;
            // The tree is transformed by the same S that ModifyInstance works into the matrices;
            // the PMI offsets are inverted as well, and a failure there stops the rebuild.
            pzNewTree->TransformOccTree(vuq::st_ZeroTolerance(), ST_MIRROR_MATRIX);
            if (q3_InvertOffsetOfPmiInOwner(pzNewTree.Get()) != 0)
                AX_RAISE("q3_InvertOffsetOfPmi");
        });
    }
};

} // namespace

int st_GetInstSystemType(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst)
{
    return KXU_GUARD("st_GetInstSystemType", [&] {
        KXU_ASSERT(! pzInst.IsNull());
        double adM[16];
        if (!pzInst->GetTransformationProperty(XFORM, adM))
            return 1;
        int iType = 0;
        const int iRcF = ax_GetSystemHandednessType(adM, &iType);
        KXU_ASSERT(iRcF == 0);
        return iType;
    });
}

void st_SetInstMirroredMatrix(const mox::KxmSmartPtr<mox::KxmOccInst>& pzInst, bool bFromLeft, bool bFromRight)
{
    KXU_GUARD("st_SetInstMirroredMatrix", [&] {
        KXU_ASSERT(! pzInst.IsNull());
        const double adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        double adM[16];
        if (!pzInst->GetTransformationProperty(XFORM, adM))
            std::copy(adIdentity, adIdentity + 16, adM);
        // With both flags M becomes S*M*S and keeps its handedness; with one flag the handedness
        // flips.
        if (bFromLeft)
            st_MirrorFromLeft(adM);
        if (bFromRight)
            st_MirrorFromRight(adM);
        pzInst->SetTransformationProperty(XFORM, adM);
    });
}

int q3_CopyMirrorInstance()
{
    InstanceHandednessVerifier zVerifier;
    MirrorMatrixOccTreeBuilder zBuilder;
    bool bTopMirrored = false;
    return vuq::st_RunOccTreeRebuild<bool>(
        "q3_CopyMirrorInstance", zVerifier, zBuilder,
        [&](const vuq::OccInstPtr& pzTopInst) {
            // A top instance has no mirrored parent, so it follows the plain-parent rule of
            // ModifyInstance: M*S, and mirrored content below.
            if (st_GetInstSystemType(pzTopInst) != -1)
                return false;
            st_SetInstMirroredMatrix(pzTopInst, false, true);
            bTopMirrored = true;
            return true;
        },
        [&] {
            // Only a mirrored top instance counts here, unlike the version-2 form.
            if (!bTopMirrored)
                return;
            if (ax_GetSwitch(AX_SW_RECREATE_VOLUME, nullptr) == 3 || ax_GetSwitch(AX_SW_CHECK_TFACE_SENSE, nullptr) == 3)
                if (ax_OrientClosedShellsInModel() != 0)
                    AX_RAISE("ax_OrientClosedShellsInModel");
        });
}

/*
 * Moves scale out of the instance matrices and into the bodies they show. A scan stops at the
 * first scaled instance; without one, the work ends there. Otherwise a walk down from the top
 * assemblies fills one shared list with the accumulated scale of each assembly and body it
 * reaches, copying an element that is met again with a new scale. The instance matrices are then
 * rewritten from that list. Bodies are scaled last, because scaling replaces each listed body by a
 * new element without a row, and looking up an instance's content would then fail.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/ax_UnScalePart.h"

#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyAssembly.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_InstanceScale.h"

#include "vuq_access/element_access/body_model/ax_GetAllAsmInst.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/add_copy/ax_CreateGroup.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyBody.h"
#include "vuq_element/heal_helper/ax_ReplaceContent.h"
#include "vuq_element/qox3_interface/ax_CollectTopAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <vector>

namespace {

// Rows (source, copy, accumulated scale) in the order appended: the source
// as it was met in the structure, the element that instances reached with
// that scale now show.
struct ScalingRow {
    AX_ELEMENT* pzSource;
    // Equals pzSource in the row of the first use, where the element itself is kept.
    AX_ELEMENT* pzCopy;
    // The product of the instance scales from the top assembly down, not the scale of one matrix.
    double dScale;
};
using ScalingList = std::vector<ScalingRow>;

// *ppzMatch: the copy of the first row of the element's source whose scale
// is within 1e-6, null without one; *pbFound whether the source has rows.
void st_FindScaleFromList(const ScalingList& zList, AX_ELEMENT* pzElement, double dScale, int* pbFound,
                          AX_ELEMENT** ppzMatch)
{
    // An element that is itself a copy is traced back to its source, so that the source's rows are
    // searched. With rows (A, A, 2) and (A, A', 3), asking for A' at 2 gives A; asking for A' at 4
    // gives null with *pbFound 1, which tells the caller to make another copy.
    AX_ELEMENT* pzSource = pzElement;
    for (const ScalingRow& z : zList)
        if (z.pzCopy == pzElement)
            pzSource = z.pzSource;
    *pbFound = 0;
    *ppzMatch = nullptr;
    for (const ScalingRow& z : zList) {
        if (z.pzSource != pzSource)
            continue;
        *pbFound = 1;
        // The first fit wins, so paths whose scales differ by less than the tolerance share one
        // element and its recorded scale.
        if (*ppzMatch == nullptr && std::fabs(z.dScale - dScale) < TOL_FOR_SCALE)
            *ppzMatch = z.pzCopy;
    }
}

// The scale of the first row whose copy is the element.
bool st_GetScaleFromList(const ScalingList& zList, AX_ELEMENT* pzElement, double* pdScale)
{
    for (const ScalingRow& z : zList)
        if (z.pzCopy == pzElement) {
            *pdScale = z.dScale;
            return true;
        }
    // *pdScale is untouched here, so callers must go by the return value.
    return false;
}

// Reading a scale also rewrites the matrix, so this scan changes the model even when it reports no
// scale. It ends at the first scaled instance; later ones get the same treatment when
// st_PrepareForInst reaches them.
int st_CheckAllInstMatrix(int* pbScaled)
{
    static const char* const NAME = "st_CheckAllInstMatrix";
    if (pbScaled == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *pbScaled = 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllAsmInst(&n, &ppz) != 0)
        return ax_Fail(NAME, 11, "ax_GetAllAsmInst");
    for (AX_ELEMENT* pzInstance : st_Take(n, ppz)) {
        double dScale = 1.0;
        if (st_GetScaleOfInstance(pzInstance, &dScale) != 0)
            return ax_Fail(NAME, 21, "st_GetScaleOfInstance");
        if (st_IsScaled(dScale)) {
            *pbScaled = 1;
            break;
        }
    }
    return 0;
}

// Declared ahead because assemblies and instances recurse into each other; nDepth is 0 at a top
// assembly and grows by one per assembly level.
int st_PrepareForInst(ScalingList& zList, double dScale, AX_ELEMENT* pzInstance, int nDepth);

// Guards the walk against an assembly that shows itself below.
const int ST_MAX_DEPTH = 1000;

// Settles which element the instance shows at this accumulated scale, then descends into that
// element. For an assembly used at 2, 3 and 2 again, the first use records the assembly itself,
// the second adds a copy for 3, and the third finds the first row and reuses it. A null instance
// marks a top assembly, which is recorded without a lookup.
int st_PrepareForAsm(ScalingList& zList, double dScale, AX_ELEMENT* pzInstance, AX_ELEMENT* pzAssembly, int nDepth)
{
    static const char* const NAME = "st_PrepareForAsm";
    // A matched assembly is descended into again, so in a cycle only the depth ends the recursion.
    if (nDepth > ST_MAX_DEPTH)
        return ax_Fail(NAME, 71, "cyclic assembly structure");
    AX_ELEMENT* pzContinue = pzAssembly;
    bool bRecorded = false;
    if (pzInstance != nullptr) {
        int bFound = 0;
        AX_ELEMENT* pzMatch = nullptr;
        st_FindScaleFromList(zList, pzAssembly, dScale, &bFound, &pzMatch);
        if (pzMatch != nullptr) {
            // An instance that already shows the matching element needs no relinking.
            if (pzMatch != pzAssembly && ax_ReplaceContent(pzInstance, pzMatch) != 0)
                return ax_Fail(NAME, 21, "ax_ReplaceContent");
            pzContinue = pzMatch;
        } else if (bFound != 0) {
            AX_ELEMENT* pzCopy = nullptr;
            if (ax_CopyAssembly(pzAssembly, 1, &pzCopy, 1) != 0)
                return ax_Fail(NAME, 31, "ax_CopyAssembly");
            if (ax_ReplaceContent(pzInstance, pzCopy) != 0)
                return ax_Fail(NAME, 32, "ax_ReplaceContent");
            // Through this row st_UnscaleInstance finds the copy when it is the parent of an
            // instance.
            zList.push_back({pzAssembly, pzCopy, dScale});
            pzContinue = pzCopy;
        } else {
            zList.push_back({pzAssembly, pzAssembly, dScale});
            // Serves only the error code below: 52 when the assembly itself was recorded, 51 after
            // a match or a copy.
            bRecorded = true;
        }
    } else {
        zList.push_back({pzAssembly, pzAssembly, dScale});
        bRecorded = true;
    }
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    // The children of pzContinue, not of pzAssembly: after a copy, the original's instances belong
    // to another scale and must not be relinked for this one.
    if (ax_GetAssemblyChildInstance(reinterpret_cast<_AX_ASSEMBLY*>(pzContinue), &n, &ppz) != 0)
        return ax_Fail(NAME, bRecorded ? 52 : 51, "ax_GetAssemblyInstance");
    for (AX_ELEMENT* pzChild : st_Take(n, ppz))
        if (st_PrepareForInst(zList, dScale, pzChild, nDepth + 1) != 0)
            return ax_Fail(NAME, 61, "st_PrepareForInst");
    return 0;
}

// The copy keeps its size. st_ScaleBody later applies the scale of its row, so scaling here as
// well would apply it twice.
int st_DuplicateBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzInstance, AX_ELEMENT** ppzCopy)
{
    static const char* const NAME = "st_DuplicateBody";
    const double adIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    _AX_BODY* pzCopy = nullptr;
    if (ax_CopyWholeBody(reinterpret_cast<_AX_BODY*>(pzBody), adIdentity, 1, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(NAME, 21, "ax_CopyWholeBody");
    if (ax_ReplaceContent(pzInstance, reinterpret_cast<AX_ELEMENT*>(pzCopy)) != 0)
        return ax_Fail(NAME, 22, "ax_ReplaceContent");
    *ppzCopy = reinterpret_cast<AX_ELEMENT*>(pzCopy);
    return 0;
}

// Makes the same choice as st_PrepareForAsm between keeping, reusing and copying, but a body ends
// the path, so nothing is descended into.
int st_PrepareForBody(ScalingList& zList, double dScale, AX_ELEMENT* pzInstance, AX_ELEMENT* pzBody)
{
    static const char* const NAME = "st_PrepareForBody";
    int bFound = 0;
    AX_ELEMENT* pzMatch = nullptr;
    st_FindScaleFromList(zList, pzBody, dScale, &bFound, &pzMatch);
    if (pzMatch != nullptr) {
        if (pzMatch != pzBody && ax_ReplaceContent(pzInstance, pzMatch) != 0)
            return ax_Fail(NAME, 21, "ax_ReplaceContent");
    } else if (bFound != 0) {
        AX_ELEMENT* pzCopy = nullptr;
        if (st_DuplicateBody(pzBody, pzInstance, &pzCopy) != 0)
            return ax_Fail(NAME, 31, "st_DuplicateBody");
        zList.push_back({pzBody, pzCopy, dScale});
    } else {
        zList.push_back({pzBody, pzBody, dScale});
    }
    return 0;
}

// Multiplies the instance's own scale into the one from above: an instance of scale 3 in a parent
// at 2 takes its content at 6. Content that is neither assembly nor body stops the whole walk.
int st_PrepareForInst(ScalingList& zList, double dScale, AX_ELEMENT* pzInstance, int nDepth)
{
    static const char* const NAME = "st_PrepareForInst";
    double s = 1.0;
    if (st_GetScaleOfInstance(pzInstance, &s) != 0)
        return ax_Fail(NAME, 11, "st_GetScaleOfInstance");
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    if (ax_GetInstanceContent(pzInstance, &ucType, &pzContent) != 0)
        return ax_Fail(NAME, 21, "ax_GetContent");
    if (ucType == AX_TYPE_ASSEMBLY) {
        if (st_PrepareForAsm(zList, s * dScale, pzInstance, pzContent, nDepth) != 0)
            return ax_Fail(NAME, 31, "st_PrepareForAsm");
    } else if (ucType == AX_TYPE_BODY) {
        if (st_PrepareForBody(zList, s * dScale, pzInstance, pzContent) != 0)
            return ax_Fail(NAME, 32, "st_PrepareForBody");
    } else {
        return ax_Fail(NAME, 33, "invalid content type");
    }
    return 0;
}

// Top assemblies start at 1.0, as no instance stands above them. They share one list, so a body
// used under two of them is copied only when its accumulated scales differ.
int st_PrepareScalingData(ScalingList& zList)
{
    static const char* const NAME = "st_PrepareScalingData";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_CollectTopAssembly(&n, &ppz) != 0)
        return ax_Fail(NAME, 11, "ax_CollectTopAssembly");
    for (AX_ELEMENT* pzTop : st_Take(n, ppz))
        if (st_PrepareForAsm(zList, 1.0, nullptr, pzTop, 0) != 0)
            return ax_Fail(NAME, 21, "st_PrepareForAsm");
    return 0;
}

// Makes the matrix rigid using the recorded scales P of the parent and C of the content: the
// linear part is multiplied by P / C and the translation by P. A matrix of scale 3 and translation
// 1 with P = 2 and C = 6 gets the linear scale 3 x 2 / 6 = 1 and the translation 2. The recorded
// values are used rather than the matrix's own scale, so an instance that shares an element within
// tolerance keeps a tiny residue.
int st_UnscaleInstance(const ScalingList& zList, AX_ELEMENT* pzInstance)
{
    static const char* const NAME = "st_UnscaleInstance";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    AX_ELEMENT* pzParent = nullptr;
    if (ax_GetInstanceParent(pzInstance, &pzParent) != 0)
        return ax_Fail(NAME, 11, "ax_GetInstanceParent");
    double dParent = 0.0;
    if (!st_GetScaleFromList(zList, pzParent, &dParent))
        return ax_Fail(NAME, 13, "internal error (cannot find object from list)");
    if (dParent < adTol[1])
        return ax_Fail(NAME, 14, "invalid scale");
    unsigned char ucType = 0;
    AX_ELEMENT* pzContent = nullptr;
    if (ax_GetInstanceContent(pzInstance, &ucType, &pzContent) != 0)
        return ax_Fail(NAME, 21, "ax_GetContent");
    double dContent = 0.0;
    if (!st_GetScaleFromList(zList, pzContent, &dContent))
        return ax_Fail(NAME, 23, "internal error (cannot find object from list)");
    // dContent is the divisor below, so a value under the tolerance is refused.
    if (dContent < adTol[1])
        return ax_Fail(NAME, 24, "invalid scale");
    double adM[16];
    if (ax_GetInstanceMatrix44(pzInstance, adM) != 0)
        return ax_Fail(NAME, 31, "ax_GetInstanceMatrix44");
    // The matrix is stored by rows: columns 0 to 2 hold the linear part, column 3 the translation.
    // The last row needs no change.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c)
            adM[4 * r + c] *= dParent / dContent;
        adM[4 * r + 3] *= dParent;
    }
    if (ax_SetInstanceMatrix44(pzInstance, adM) != 0)
        return ax_Fail(NAME, 31, "ax_SetInstanceMatrix44");
    return 0;
}

// Puts a scaled copy in the body's place under the same id. A body without a row was not reached
// by the walk and stays as it is. A listed body is replaced even at scale 1, so pointers to it
// must not be used afterwards.
int st_ScaleBody(const ScalingList& zList, _AX_BODY* pzBody)
{
    static const char* const NAME = "st_ScaleBody";
    AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(pzBody);
    double s = 1.0;
    if (!st_GetScaleFromList(zList, pz, &s))
        return 0;
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        return ax_Fail(NAME, 21, "ax_getidx");
    const double adScale[16] = {s, 0, 0, 0, 0, s, 0, 0, 0, 0, s, 0, 0, 0, 0, 1};
    _AX_BODY* pzCopy = nullptr;
    if (ax_CopyWholeBody(pzBody, adScale, 1, &pzCopy) != 0 || pzCopy == nullptr)
        return ax_Fail(NAME, 22, "ax_CopyWholeBody");
    // Through the content link, which keeps the format-3 pair of each
    // instance, rather than by editing the lists.
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetBodyInstances(pzBody, &n, &ppz) != 0)
        return ax_Fail(NAME, 31, "ax_GetAllElement");
    for (AX_ELEMENT* pzInstance : st_Take(n, ppz))
        if (ax_ReplaceContent(pzInstance, reinterpret_cast<AX_ELEMENT*>(pzCopy)) != 0)
            return ax_Fail(NAME, 33, "ax_ReplaceContent");
    _AX_BODY* pzOld = pzBody;
    // Must follow the relinking, while the instances no longer show the old body.
    if (ax_RemoveBodyCompulsory(&pzOld) != 0)
        return ax_Fail(NAME, 23, "ax_RemoveBodyCompulsory");
    // The id is handed over last, after the body that held it has been removed.
    if (ax_setidx(pzCopy, iId) != 0)
        return ax_Fail(NAME, 24, "ax_setidx");
    return 0;
}

int st_UnscaleAllAssembly()
{
    static const char* const NAME = "st_UnscaleAllAssembly";
    ScalingList zList;
    if (st_PrepareScalingData(zList) != 0)
        return ax_Fail(NAME, 11, "st_PrepareScalingData");
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    // Fetched now: the instances of new copies are included.
    if (ax_GetAllAsmInst(&n, &ppz) != 0)
        return ax_Fail(NAME, 21, "ax_GetAllAsmInst");
    for (AX_ELEMENT* pzInstance : st_Take(n, ppz))
        if (st_UnscaleInstance(zList, pzInstance) != 0)
            return ax_Fail(NAME, 22, "st_UnscaleInstance");
    // The array is filled before the first body is replaced, so the scaled copies are not met and
    // scaled a second time.
    if (ax_GetModelAllBody(ax_GetModel(), &n, &ppz) != 0)
        return ax_Fail(NAME, 31, "ax_GetAllGroup");
    for (AX_ELEMENT* pz : st_Take(n, ppz))
        if (st_ScaleBody(zList, reinterpret_cast<_AX_BODY*>(pz)) != 0)
            return ax_Fail(NAME, 31, "st_ScaleBody");
    return 0;
}

} // namespace

int st_GetScaleOfInstance(AX_ELEMENT* pzInstance, double* pdScale)
{
    static const char* const NAME = "st_GetScaleOfInstance";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 2, "ax_GetTol");
    double adM[16];
    if (ax_GetInstanceMatrix44(pzInstance, adM) != 0)
        return ax_Fail(NAME, 11, "ax_GetInstanceMatrix44");
    // Elements 12 to 15 are the last row. A residue of 1e-7 passes and is cleared below; 1e-5 is
    // an error.
    if (std::fabs(adM[12]) > TOL_FOR_SCALE || std::fabs(adM[13]) > TOL_FOR_SCALE ||
        std::fabs(adM[14]) > TOL_FOR_SCALE || std::fabs(adM[15] - 1.0) > TOL_FOR_SCALE)
        return ax_Fail(NAME, 12, "invalid instance matrix");
    adM[12] = adM[13] = adM[14] = 0.0;
    adM[15] = 1.0;
    if (ax_SetInstanceMatrix44(pzInstance, adM) != 0)
        return ax_Fail(NAME, 11, "ax_SetInstanceMatrix44");
    *pdScale = st_ScaleOfMatrix(adM, adTol[1]);
    return 0;
}

// A failure during the unscaling leaves the copies and matrices changed so far in the model.
int ax_UnScalePart()
{
    static const char* const NAME = "ax_UnScalePart";
    int bScaled = 0;
    if (st_CheckAllInstMatrix(&bScaled) != 0)
        return ax_Fail(NAME, 11, "st_CheckAllInstMatrix");
    if (bScaled == 0)
        return 0;
    if (st_UnscaleAllAssembly() != 0)
        return ax_Fail(NAME, 31, "st_UnscaleAllAssembly");
    return 0;
}

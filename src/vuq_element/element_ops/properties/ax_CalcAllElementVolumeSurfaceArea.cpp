/*
 * Sums volume and surface area upward through the model's element tree, in one pass for the plain
 * values and one for the converted ones. The entry function reads the model's own values, then
 * st_CalcFamily walks the model's assemblies and after them its bodies. Every walk passes an
 * st_RunningSum to its callback through the int64_t data argument. st_CalcLevel opens a fresh sum
 * for the children of a body or assembly, stores it where the element has no value, and adds the
 * outcome to the caller's sum. The assembly and instance steps call each other, so nested
 * assemblies are followed down to their bodies.
 */
#include "vuq_element/element_ops/properties/ax_CalcAllElementVolumeSurfaceArea.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_element/conversion/ax_SetModelMassProperty.h"
#include "vuq_element/element_ops/properties/ax_VolumeMassProperty.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuLocale.h"

#include <cstdint>

namespace {

// Error mode of the walks: the first failing step ends the walk.
constexpr int ST_STOP_AT_FIRST = 1;

// Sums start at -1 (nothing added); a negative value is a missing one and
// is never added, so an absent part cannot lower a sum.
struct st_RunningSum {
    // Picks the family for a whole walk; st_CalcLevel copies it into the sum it opens for the
    // children, so plain and converted values do not mix.
    int bConverted = 0;
    // Set for the walk over the model's own body list. The sum st_CalcLevel opens for children
    // leaves it 0, so a body reached through an instance is still counted.
    int bSkipPlacedBodies = 0;
    double dVolume = -1.0;
    double dArea = -1.0;
};

void st_Add(double* pdSum, double dValue)
{
    // Zero is a real value: added to a sum of -1 it gives 0, which later counts as found. Adding
    // 1.0, -1 and 2.0 in turn gives 1.0, 1.0 and 3.0.
    if (dValue < 0.0)
        return;
    *pdSum = *pdSum < 0.0 ? dValue : *pdSum + dValue;
}

// The list walker hands its callback an integer, so the sum's address travels as one. The sum is a
// local of the function that starts the walk, so the integer must not be kept after that function
// returns.
int64_t st_Data(st_RunningSum* pzSum)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(pzSum));
}

st_RunningSum* st_SumOf(int64_t lData)
{
    return reinterpret_cast<st_RunningSum*>(static_cast<intptr_t>(lData));
}

typedef int (*st_ScalarGetter)(AX_ELEMENT*, double*);
typedef int (*st_ScalarSetter)(AX_ELEMENT*, double);

// The accessors of one level (body, assembly or model) in both families.
struct st_LevelAccess {
    // In these four arrays index 0 is the plain accessor and 1 the converted one, matching the c
    // that st_CalcLevel derives from bConverted. A new table must keep that order.
    st_ScalarGetter apfGetVolume[2];
    st_ScalarGetter apfGetArea[2];
    st_ScalarSetter apfSetVolume[2];
    st_ScalarSetter apfSetArea[2];
    // Goes between the verb and the quantity, so it has to match the spelling of the accessors:
    // "Body" leads to "ax_GetBodyConvertedVolume".
    const char* acLevel; // for the callee names of error records
};

const st_LevelAccess g_zBody = {{ax_GetBodyVolume, ax_GetBodyConvertedVolume},
                                {ax_GetBodySurfaceArea, ax_GetBodyConvertedSurfaceArea},
                                {ax_SetBodyVolume, ax_SetBodyConvertedVolume},
                                {ax_SetBodySurfaceArea, ax_SetBodyConvertedSurfaceArea},
                                "Body"};
const st_LevelAccess g_zAssembly = {{ax_GetAssemblyVolume, ax_GetAssemblyConvertedVolume},
                                    {ax_GetAssemblySurfaceArea, ax_GetAssemblyConvertedSurfaceArea},
                                    {ax_SetAssemblyVolume, ax_SetAssemblyConvertedVolume},
                                    {ax_SetAssemblySurfaceArea, ax_SetAssemblyConvertedSurfaceArea},
                                    "Assembly"};

// The lowest level of the walk: values are read here and nothing is stored on the volume. A
// missing one stays -1 and is dropped by st_Add.
int st_CalcAllElementVolumeSurfaceAreaInVolume(AX_ELEMENT* pzVolume, int64_t lData)
{
    static const char* const acName = "st_CalcAllElementVolumeSurfaceAreaInVolume";
    st_RunningSum* pzSum = st_SumOf(lData);
    const bool bCnv = pzSum->bConverted != 0;
    double dVolume = -1.0;
    double dArea = -1.0;
    if ((bCnv ? ax_GetVolumeConvertedVolume(pzVolume, &dVolume) : ax_GetVolumeVolume(pzVolume, &dVolume)) != 0)
        return ax_Fail(acName, bCnv ? 13 : 11, bCnv ? "ax_GetVolumeConvertedVolume" : "ax_GetVolumeVolume");
    if ((bCnv ? ax_GetVolumeConvertedSurfaceArea(pzVolume, &dArea) : ax_GetVolumeSurfaceArea(pzVolume, &dArea)) != 0)
        return ax_Fail(acName, bCnv ? 14 : 12,
                       bCnv ? "ax_GetVolumeConvertedSurfaceArea" : "ax_GetVolumeSurfaceArea");
    st_Add(&pzSum->dVolume, dVolume);
    st_Add(&pzSum->dArea, dArea);
    return 0;
}

// The common part of the body and the assembly step: the element's own
// values, else the sum of its children (stored on it when found), added to
// the caller's sum.
int st_Fail(const char* acName, int iCode, const char* acVerb, const st_LevelAccess& zAccess, int c,
            const char* acQuantity)
{
    // The longest name built here, "ax_GetAssemblyConvertedSurfaceArea", has 34 characters and
    // fits with its end mark.
    char acCallee[64] = {0};
    mog_sprintf(acCallee, "ax_%s%s%s%s", acVerb, zAccess.acLevel, c ? "Converted" : "", acQuantity);
    return ax_Fail(acName, iCode, acCallee);
}

// Reads the element's own values, walks its children into a sum of their own, stores that sum
// where a value is missing, and last adds one value per quantity to pzSum. pfChild must expect an
// st_RunningSum as its data.
int st_CalcLevel(const char* acName, AX_ELEMENT* pzElement, const st_LevelAccess& zAccess, int iChildList,
                 AX_LIST_VISITOR_WITH_DATA pfChild, st_RunningSum* pzSum)
{
    const int c = pzSum->bConverted != 0 ? 1 : 0;
    double dVolume = -1.0;
    double dArea = -1.0;
    if (zAccess.apfGetVolume[c](pzElement, &dVolume) != 0)
        return st_Fail(acName, c ? 13 : 11, "Get", zAccess, c, "Volume");
    if (zAccess.apfGetArea[c](pzElement, &dArea) != 0)
        return st_Fail(acName, c ? 14 : 12, "Get", zAccess, c, "SurfaceArea");
    // A separate sum is needed because the subtotal of this element's children is stored on the
    // element; in pzSum it would already be mixed with the element's siblings.
    st_RunningSum zChildren;
    zChildren.bConverted = pzSum->bConverted;
    // The children are walked even when the element has both values, so that bodies and assemblies
    // further down still get theirs filled in.
    if (ax_DoForAllWithData(pzElement, iChildList, pfChild, ST_STOP_AT_FIRST, st_Data(&zChildren)) > 0)
        return ax_Fail(acName, 21, "ax_DoForAllWithData");
    // Volume and area are decided separately, so an element with a stored volume can still receive
    // its area from its children.
    if (dVolume < 0.0 && zChildren.dVolume >= 0.0) {
        if (zAccess.apfSetVolume[c](pzElement, zChildren.dVolume) != 0)
            return st_Fail(acName, c ? 33 : 31, "Set", zAccess, c, "Volume");
    }
    if (dArea < 0.0 && zChildren.dArea >= 0.0) {
        if (zAccess.apfSetArea[c](pzElement, zChildren.dArea) != 0)
            return st_Fail(acName, c ? 34 : 32, "Set", zAccess, c, "SurfaceArea");
    }
    // The element's own value wins over the children's sum: a stored 10.0 above children adding up
    // to 3.0 passes on 10.0. If both are missing, -1 is passed and st_Add ignores it.
    st_Add(&pzSum->dVolume, dVolume >= 0.0 ? dVolume : zChildren.dVolume);
    st_Add(&pzSum->dArea, dArea >= 0.0 ? dArea : zChildren.dArea);
    return 0;
}

int st_CalcAllElementVolumeSurfaceAreaInBody(AX_ELEMENT* pzBody, int64_t lData)
{
    static const char* const acName = "st_CalcAllElementVolumeSurfaceAreaInBody";
    st_RunningSum* pzSum = st_SumOf(lData);
    // The count alone is needed, so no list of the instances is requested.
    int nInstance = 0;
    if (ax_GetBodyInstances(static_cast<_AX_BODY*>(pzBody), &nInstance, nullptr) != 0)
        return ax_Fail(acName, 1, "ax_GetBodyInstances");
    // A placed body is reached through its instances.
    if (pzSum->bSkipPlacedBodies != 0 && nInstance > 0)
        return 0;
    return st_CalcLevel(acName, pzBody, g_zBody, AX_LIST_BODY_VOLUME, st_CalcAllElementVolumeSurfaceAreaInVolume,
                        pzSum);
}

// Declared ahead because the assembly step passes this function to its walk, and this function
// calls the assembly step for a nested assembly.
int st_CalcAllElementVolumeSurfaceAreaInInstance(AX_ELEMENT* pzInstance, int64_t lData);

// An assembly placed several times is walked at each placement. Once a sum has been stored on it,
// later visits read that value back and add it again, which gives one count per placement.
int st_CalcAllElementVolumeSurfaceAreaInAssembly(AX_ELEMENT* pzAssembly, int64_t lData)
{
    return st_CalcLevel("st_CalcAllElementVolumeSurfaceAreaInAssembly", pzAssembly, g_zAssembly,
                        AX_LIST_ASSEMBLY_ASMINST, st_CalcAllElementVolumeSurfaceAreaInInstance, st_SumOf(lData));
}

int st_CalcAllElementVolumeSurfaceAreaInInstance(AX_ELEMENT* pzInstance, int64_t lData)
{
    static const char* const acName = "st_CalcAllElementVolumeSurfaceAreaInInstance";
    unsigned char ucType = AX_TYPE_NONE;
    AX_ELEMENT* pzContent = nullptr;
    const int iRc = ax_GetInstanceContent(pzInstance, &ucType, &pzContent);
    if (iRc > 0)
        return ax_Fail(acName, 11, "ax_GetInstanceContent");
    // An instance without content is an error and not an empty part: it ends the walk, and the
    // failure is passed up through every level above.
    if (iRc < 0 || pzContent == nullptr)
        return ax_Fail(acName, 13, "NULL pointer");
    // lData is passed on unchanged, so the content adds straight into the sum of the assembly that
    // holds this instance.
    if (ucType == AX_TYPE_BODY)
        return st_CalcAllElementVolumeSurfaceAreaInBody(pzContent, lData) == 0
                   ? 0
                   : ax_Fail(acName, 14, "st_CalcAllElementVolumeSurfaceAreaInBody");
    if (ucType == AX_TYPE_ASSEMBLY)
        return st_CalcAllElementVolumeSurfaceAreaInAssembly(pzContent, lData) == 0
                   ? 0
                   : ax_Fail(acName, 15, "st_CalcAllElementVolumeSurfaceAreaInAssembly");
    return ax_Fail(acName, 12, "wrong element type");
}

// One family (plain or converted) over the model; iBase is 20 or 30.
int st_CalcFamily(const char* acName, AX_ELEMENT* pzModel, int bConverted, double dModelVolume, double dModelArea,
                  int iBase)
{
    // One sum runs through both walks, so the model's total is the assemblies' part plus that of
    // the free bodies.
    st_RunningSum zSum;
    zSum.bConverted = bConverted;
    if (ax_DoForAllWithData(pzModel, AX_LIST_MODEL_ASSEMBLY, st_CalcAllElementVolumeSurfaceAreaInAssembly,
                            ST_STOP_AT_FIRST, st_Data(&zSum)) > 0)
        return ax_Fail(acName, iBase + 1, "st_CalcAllElementVolumeSurfaceAreaInAssembly");
    // Bodies with instances are left to the assembly walk from here on; without the flag they
    // would be added once more from the model's body list.
    zSum.bSkipPlacedBodies = 1;
    if (ax_DoForAllWithData(pzModel, AX_LIST_MODEL_BODY, st_CalcAllElementVolumeSurfaceAreaInBody, ST_STOP_AT_FIRST,
                            st_Data(&zSum)) > 0)
        return ax_Fail(acName, iBase + 2, "st_CalcAllElementVolumeSurfaceAreaInBody");
    // The model's value was read by the caller before the walks. A sum still at -1 means nothing
    // was found below, and then nothing is stored.
    if (dModelVolume < 0.0 && zSum.dVolume >= 0.0) {
        const int iRc = bConverted != 0 ? ax_SetModelConvertedVolume(pzModel, zSum.dVolume)
                                        : ax_SetModelVolume(pzModel, zSum.dVolume);
        if (iRc != 0)
            return ax_Fail(acName, iBase + 3, bConverted != 0 ? "ax_SetModelConvertedVolume" : "ax_SetModelVolume");
    }
    if (dModelArea < 0.0 && zSum.dArea >= 0.0) {
        const int iRc = bConverted != 0 ? ax_SetModelConvertedSurfaceArea(pzModel, zSum.dArea)
                                        : ax_SetModelSurfaceArea(pzModel, zSum.dArea);
        if (iRc != 0)
            return ax_Fail(acName, iBase + 4,
                           bConverted != 0 ? "ax_SetModelConvertedSurfaceArea" : "ax_SetModelSurfaceArea");
    }
    return 0;
}

} // namespace

int ax_CalcAllElementVolumeSurfaceArea()
{
    static const char* const acName = "ax_CalcAllElementVolumeSurfaceArea";
    AX_ELEMENT* pzModel = ax_GetModel();
    double dVolume = -1.0;
    double dArea = -1.0;
    double dCnvVolume = -1.0;
    double dCnvArea = -1.0;
    if (ax_GetModelVolume(pzModel, &dVolume) != 0)
        return ax_Fail(acName, 11, "ax_GetModelVolume");
    if (ax_GetModelSurfaceArea(pzModel, &dArea) != 0)
        return ax_Fail(acName, 12, "ax_GetModelSurfaceArea");
    if (ax_GetModelConvertedVolume(pzModel, &dCnvVolume) != 0)
        return ax_Fail(acName, 13, "ax_GetModelConvertedVolume");
    if (ax_GetModelConvertedSurfaceArea(pzModel, &dCnvArea) != 0)
        return ax_Fail(acName, 14, "ax_GetModelConvertedSurfaceArea");
    // The bases keep the two passes apart in the result: a failing assembly walk gives 21 for the
    // plain family and 31 for the converted one. A failure in the plain pass returns before the
    // converted pass begins.
    const int iRc = st_CalcFamily(acName, pzModel, 0, dVolume, dArea, 20);
    if (iRc != 0)
        return iRc;
    return st_CalcFamily(acName, pzModel, 1, dCnvVolume, dCnvArea, 30);
}

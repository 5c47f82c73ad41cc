/*
 * Creates instance elements and fills in id, display values, name, placement and content, in that
 * order. The two display forms build on ax_CreateAssemblyInstance: one converts a colour id and
 * hands over to the other, which creates the instance and then overwrites layer, display, pick and
 * colour. The basic form frees its instance on failure, whereas the display forms keep an instance
 * once it has been created. Putting the instance under a parent assembly is left to the caller.
 */
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/element_ops/brep_records/ax_AttachInstanceContent.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cinttypes>
#include <cstdio>

int ax_MaxInstanceId(int32_t* piId)
{
    return ax_MaxAssemblyAndInstanceId(nullptr, piId);
}

int ax_CreateAssemblyInstance(int32_t iId, AX_ELEMENT* pzContent, const char* acName, const double adPlacement[12],
                              AX_ELEMENT** ppzInstance)
{
    static const char* const acFunction = "ax_CreateAssemblyInstance";
    return KXU_GUARD_RC(acFunction, 99, [&] {
        // Refused before the allocation; the same code 51 is used when attaching fails later. Null
        // content is accepted and leaves the instance without one.
        if (pzContent != nullptr && pzContent->m_eTypeSelf != AX_TYPE_BODY &&
            pzContent->m_eTypeSelf != AX_TYPE_ASSEMBLY)
            return ax_Fail(acFunction, 51, "Invalid Content Type");
        AX_ELEMENT* pzInstance = nullptr;
        if (ax_AllocateInstance(&pzInstance) != 0 || pzInstance == nullptr)
            return ax_Fail(acFunction, 1, "ax_AllocateInstance");
        // Until it is handed out, a failure frees the instance: no list
        // holds it yet.
        struct Holder {
            // Points at the local variable and not at the instance, so setting pzInstance to null
            // at the end is enough to call off the freeing.
            AX_ELEMENT** pp;
            ~Holder()
            {
                if (*pp != nullptr)
                    ax_FreeInstance(pp);
            }
        } zHolder{&pzInstance};
        if (iId < 0) {
            int32_t iMax = 0;
            if (ax_MaxInstanceId(&iMax) != 0)
                return ax_Fail(acFunction, 2, "ax_MaxInstanceId");
            iId = iMax + 1;
        }
        if (ax_setidx(pzInstance, iId) != 0)
            return ax_Fail(acFunction, 3, "ax_setidx");
        // Layer, display, pick, then the colour pair: index 4 first, so
        // that index 3 is written over a cleared colour.
        static const struct {
            int iIndex;
            int iValue;
        } s_azDefault[] = {{0, 0}, {1, 1}, {2, 1}, {4, -1}, {3, 0}};
        // The code follows the position in the table, not the display index: 14 stands for index 4
        // and 15 for index 3.
        for (int i = 0; i < 5; ++i)
            if (ax_SetInstanceDispAttr(pzInstance, s_azDefault[i].iIndex, s_azDefault[i].iValue) != 0)
                return ax_Fail(acFunction, 11 + i, "ax_SetInstanceDispAttr");
        if (acName != nullptr) {
            if (ax_SetInstanceName(pzInstance, acName) != 0)
                return ax_Fail(acFunction, 22, "ax_SetInstanceName");
        } else {
            char ac[32];
            std::snprintf(ac, sizeof(ac), "Instance%" PRId32, iId);
            if (ax_SetInstanceName(pzInstance, ac) != 0)
                return ax_Fail(acFunction, 21, "ax_SetInstanceName");
        }
        double dUnit = 1.0;
        if (ax_GetModelUnit(ax_GetModel(), &dUnit) != 0)
            return ax_Fail(acFunction, 31, "ax_GetModelUnit");
        static const double s_adIdentity[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
        const double* ad = adPlacement != nullptr ? adPlacement : s_adIdentity;
        double adMatrix[16] = {};
        // Turns the rows of the input into columns: each pass takes one coordinate of the three
        // axes and of the origin. With X axis 0 1 0, Y axis -1 0 0, Z axis 0 0 1, origin 1 2 3 and
        // unit 10, the rows become 0 -1 0 10, then 1 0 0 20, then 0 0 1 30. Only the origin is
        // scaled, so the axes keep their length.
        for (int k = 0; k < 3; ++k) {
            adMatrix[4 * k + 0] = ad[k];
            adMatrix[4 * k + 1] = ad[3 + k];
            adMatrix[4 * k + 2] = ad[6 + k];
            adMatrix[4 * k + 3] = ad[9 + k] * dUnit;
        }
        adMatrix[15] = 1.0;
        if (ax_SetInstanceMatrix44(pzInstance, adMatrix) != 0)
            return ax_Fail(acFunction, 41, "ax_SetInstanceMatrix44");
        // Attached last, so a failure in an earlier step has not yet touched the content or its
        // place among the top assemblies.
        if (pzContent != nullptr && ax_AttachInstanceContent(pzInstance, pzContent) != 0)
            return ax_Fail(acFunction, 51, "ax_AttachInstanceContent");
        if (ppzInstance != nullptr)
            *ppzInstance = pzInstance;
        // Disarms zHolder; without it the instance just handed out would be freed on return.
        pzInstance = nullptr;
        return 0;
    });
}

int ax_CreateAssemblyInstanceDisp2(int32_t iId, AX_ELEMENT* pzContent, const char* acName,
                                   const double adPlacement[12], int iLayer, int iDisplay, int iPick,
                                   const AX_MATERIAL_COLOR* pzColor, AX_ELEMENT** ppzInstance)
{
    static const char* const acFunction = "ax_CreateAssemblyInstanceDisp2";
    AX_ELEMENT* pzInstance = nullptr;
    if (ax_CreateAssemblyInstance(iId, pzContent, acName, adPlacement, &pzInstance) != 0)
        return ax_Fail(acFunction, 1, "ax_CreateAssemblyInstance");
    // The instance exists from here on: hand it out whatever follows.
    if (ppzInstance != nullptr)
        *ppzInstance = pzInstance;
    if (ax_SetInstanceDispAttr(pzInstance, 0, iLayer) != 0)
        return ax_Fail(acFunction, 11, "ax_SetInstanceDispAttr");
    if (ax_SetInstanceDispAttr(pzInstance, 1, iDisplay) != 0)
        return ax_Fail(acFunction, 12, "ax_SetInstanceDispAttr");
    if (ax_SetInstanceDispAttr(pzInstance, 2, iPick) != 0)
        return ax_Fail(acFunction, 13, "ax_SetInstanceDispAttr");
    // A null colour gives the same code as a failed setting. Layer, display and pick are already
    // stored by then.
    if (pzColor == nullptr || ax_SetInstanceMaterialColor(pzInstance, *pzColor) != 0)
        return ax_Fail(acFunction, 14, "ax_SetInstanceMaterialColor");
    return 0;
}

int ax_CreateAssemblyInstanceDisp(int32_t iId, AX_ELEMENT* pzContent, const char* acName,
                                  const double adPlacement[12], int iLayer, int iDisplay, int iPick, int iColorId,
                                  AX_ELEMENT** ppzInstance)
{
    static const char* const acFunction = "ax_CreateAssemblyInstanceDisp";
    AX_MATERIAL_COLOR zColor{};
    // Converted first, so a colour id that cannot be converted creates no instance.
    if (ax_ConvertQox2ColorIdToMaterialColor(iColorId, 0, &zColor) != 0)
        return ax_Fail(acFunction, 11, "ax_ConvertQox2ColorIdToMaterialColor");
    if (ax_CreateAssemblyInstanceDisp2(iId, pzContent, acName, adPlacement, iLayer, iDisplay, iPick, &zColor,
                                       ppzInstance) != 0)
        return ax_Fail(acFunction, 12, "ax_CreateAssemblyInstanceDisp2");
    return 0;
}

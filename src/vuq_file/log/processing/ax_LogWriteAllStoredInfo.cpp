/*
 * Writes what a run has stored into the open processing log, with the model's data brought into
 * the generation the log needs. The entry point turns error attributes into records and prepares
 * the bodies, then finds two numbers: the log version, from the model's file version, and the data
 * generation, from the configuration or the bodies. These choose between the version 3 and the
 * version 1/2 writer and tell it whether to convert. Both writers convert through a scope object
 * that undoes its steps on leaving, using one replaceable function table. Result summary and free
 * edges follow last, on the restored model.
 */
#include "vuq_file/log/processing/ax_LogWriteAllStoredInfo.h"

#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/ax_CnvAttributeV2ToV3All.h"
#include "vuq_element/conversion/ax_CnvAttributeV3ToV2All.h"
#include "vuq_element/conversion/ax_CnvOccTreeToV2AssemblyAll.h"
#include "vuq_element/conversion/q3_CleanQox2AssemblyStructure.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/KfiAutoRestoreLoadOnDemand.h"
#include "vuq_file/log/processing/ax_ConvertErrorAttributeToErrorInfo.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/log/processing/ax_LogProcessInfo.h"
#include "vuq_file/log/processing/ax_LogWriteAssembly.h"
#include "vuq_file/log/processing/ax_LogWriteBodyInfo.h"
#include "vuq_file/log/processing/ax_LogWriteComponentInfo.h"
#include "vuq_file/log/processing/ax_LogXML.h"
#include "vuq_file/log/processing/ax_PrepareApplicationLogEntity.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <memory>

namespace {

enum : int { AX_LIST_MODEL_BODIES = 31 };
enum : int { AX_BODY_LOAD_UNLOADED_TO_QOX3 = 2 };

// Shared by the writers, the restore step and the entry point, so that their failures appear in
// the error log under one name and the codes of the header stay unique within it.
const char* const s_acName = "ax_LogWriteAllStoredInfo2";

// The one table of replacement conversions. It is returned by reference because
// ax_LogSetGenerationConverters assigns to it; four nulls select the kernel's own functions.
AX_LOG_GENERATION_CONVERTERS& st_Converters()
{
    static AX_LOG_GENERATION_CONVERTERS s_zConverters = {nullptr, nullptr, nullptr, nullptr};
    return s_zConverters;
}

// The table is looked up at the moment of the call, here and in the three functions below, so a
// replacement also serves for undoing a conversion.
int st_AttributeV2ToV3()
{
    return st_Converters().pfAttributeV2ToV3 != nullptr ? st_Converters().pfAttributeV2ToV3()
                                                        : ax_CnvAttributeV2ToV3All();
}

int st_AttributeV3ToV2()
{
    return st_Converters().pfAttributeV3ToV2 != nullptr ? st_Converters().pfAttributeV3ToV2()
                                                        : ax_CnvAttributeV3ToV2All();
}

int st_OccTreeToV2Assembly()
{
    return st_Converters().pfOccTreeToV2Assembly != nullptr ? st_Converters().pfOccTreeToV2Assembly()
                                                            : ax_CnvOccTreeToV2AssemblyAll();
}

int st_CleanQox2Assembly()
{
    return st_Converters().pfCleanQox2Assembly != nullptr ? st_Converters().pfCleanQox2Assembly()
                                                          : q3_CleanQox2AssemblyStructure();
}

// Owns the array that ax_GetModelAllBody hands out, not the bodies in it. The destructor frees the
// array on returns and on exceptions alike.
struct st_BodyArray {
    AX_ELEMENT** apzBody = nullptr;
    int nBody = 0;
    ~st_BodyArray() { ax_free(reinterpret_cast<void**>(&apzBody)); }
};

// A writing run is logged in the version of its output file, a reading run in that of its input
// file. A major version of 0 or less counts as 3; a 4 passes through unchanged and is refused
// later by the caller with code 90.
int st_GetLogVersion(int bWrites, int* piVersion)
{
    int32_t iMajor = 0;
    if (bWrites != 0) {
        if (ax_GetModelOutputNutFileVer(ax_GetModel(), &iMajor, nullptr, nullptr, nullptr) != 0)
            return ax_Fail("st_GetLogVersion", 1, "ax_GetModelOutputNutFileVer");
    } else if (ax_GetModelInputNutFileVer(ax_GetModel(), &iMajor, nullptr, nullptr, nullptr) != 0) {
        return ax_Fail("st_GetLogVersion", 2, "ax_GetModelInputNutFileVer");
    }
    *piVersion = iMajor <= 0 ? 3 : iMajor;
    return 0;
}

// One body whose attributes must be converted to version 2 is enough to call the whole model
// generation 3's predecessor, 2. A model without bodies, or without such a body, stays at 3.
int st_CheckVuqVerInLog(int* piGeneration)
{
    return KXU_GUARD_RC("st_CheckVuqVerInLog", 99, [&] {
        st_BodyArray zBodies;
        if (ax_GetModelAllBody(ax_GetModel(), &zBodies.nBody, &zBodies.apzBody) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetModelAllBody", __FILE__, __LINE__);
        *piGeneration = 3;
        for (int i = 0; i < zBodies.nBody; ++i) {
            int bRequire = 0;
            if (ax_IsBodyRequireToCnvAttributeToV2(static_cast<_AX_BODY*>(zBodies.apzBody[i]), &bRequire) != 0)
                throw KxuRuntimeErrorWithMsg("ax_IsBodyRequireToCnvAttributeToV2", __FILE__, __LINE__);
            if (bRequire != 0) {
                *piGeneration = 2;
                break;
            }
        }
        return 0;
    });
}

// An unloaded body is loaded, which prepares its entities, and saved to its
// temporary file again, so that the write leaves it unloaded as it was.
int st_ReloadAndUnloadBody(_AX_BODY* pzBody)
{
    static const char* const acName = "st_ReloadAndUnloadBody";
    if (ax_LoadBodyData(pzBody) != 0)
        return ax_Fail(acName, 1, "ax_LoadBodyData");
    if (ax_SaveBodyToTemporaryFile(pzBody) != 0)
        return ax_Fail(acName, 2, "ax_SaveBodyToTemporaryFile");
    return 0;
}

// Fails, and so ends the write with code 12, when the configuration is missing or when the body
// list or a body's CompRep cannot be read. Trouble with a single body beyond that is a warning,
// and the loop goes on with the next one.
int st_PrepareApplicationLogEntityForAll(const AX_XML_LOG_CONFIG* pzConfig)
{
    static const char* const acName = "st_PrepareApplicationLogEntityForAll";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_ASSERT(pzConfig != 0);
        st_BodyArray zBodies;
        if (ax_GetModelAllBody(ax_GetModel(), &zBodies.nBody, &zBodies.apzBody) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetModelAllBody", __FILE__, __LINE__);
        for (int i = 0; i < zBodies.nBody; ++i) {
            _AX_BODY* pzBody = static_cast<_AX_BODY*>(zBodies.apzBody[i]);
            mox::KxmSmartPtr<mox::KxmCompRep> pzCompRep;
            if (ax_GetBodyQox3CompRep(pzBody, &pzCompRep) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
            // A body without a CompRep is no error here; it is passed over with a warning.
            if (pzCompRep.IsNull()) {
                ax_Warn(acName, 0, "QOX3 CompRep Pointer is NULL");
                continue;
            }
            int iLoad = 0;
            if (ax_GetBodyLoadF(pzBody, &iLoad) != 0) {
                ax_Warn(acName, 0, "ax_GetBodyLoadF");
                continue;
            }
            // A body still in memory is prepared directly. An unloaded one gets its preparation
            // from being loaded, which iSkipBodyData suppresses, so with that flag set unloaded
            // bodies are left untouched.
            if (iLoad != AX_BODY_LOAD_UNLOADED_TO_QOX3) {
                if (ax_PrepareApplicationLogEntityForWriting(pzBody) != 0)
                    ax_Warn(acName, 0, "ax_PrepareApplicationLogEntityForWriting");
            } else if (pzConfig->iSkipBodyData == 0 && st_ReloadAndUnloadBody(pzBody) != 0) {
                ax_Warn(acName, 0, "st_ReloadAndUnloadBody");
            }
        }
        return 0;
    });
}

// The conversions made for the write are undone on every way out, so that
// a failed section leaves the model in the generation it came in.
class st_GenerationScope {
public:
    st_GenerationScope() = default;
    st_GenerationScope(const st_GenerationScope&) = delete;
    st_GenerationScope& operator=(const st_GenerationScope&) = delete;
    ~st_GenerationScope() { Restore(); }

    // Version 3 log of version-2 data.
    int ToV3()
    {
        // The flag is set before the conversion runs, here and in the two methods below, so that a
        // conversion that fails half-way is undone as well.
        m_bAttrToV3 = true;
        return st_AttributeV2ToV3();
    }
    // Version 1 or 2 log of version-3 data.
    int OccTreeToV2()
    {
        m_bAssembly = true;
        return st_OccTreeToV2Assembly();
    }
    int AttributeToV2()
    {
        m_bAttrToV2 = true;
        return st_AttributeV3ToV2();
    }

    // Undoes what was done; the code of the first undo step that failed
    // (its own code table: 1 attributes, 2 assembly structure), else 0.
    int Restore()
    {
        // Each flag is cleared before its undo step is called. A second call, such as the
        // destructor's after an explicit one, therefore does nothing, and a failed undo is not
        // tried again.
        int iRc = 0;
        if (m_bAttrToV3) {
            m_bAttrToV3 = false;
            if (st_AttributeV3ToV2() != 0)
                iRc = 1;
        }
        if (m_bAttrToV2) {
            m_bAttrToV2 = false;
            if (st_AttributeV2ToV3() != 0)
                iRc = 1;
        }
        // The assembly structure was made before the attributes were converted, so it is removed
        // after them. It is removed even if the attributes failed, but code 1 is then kept in
        // place of 2.
        if (m_bAssembly) {
            m_bAssembly = false;
            if (st_CleanQox2Assembly() != 0 && iRc == 0)
                iRc = 2;
        }
        if (iRc != 0)
            ax_Warn(s_acName, iRc, "the model could not be put back into its generation");
        return iRc;
    }

private:
    bool m_bAttrToV3 = false;
    bool m_bAttrToV2 = false;
    bool m_bAssembly = false;
};

// Writes the version 3 sections. An early return leaves the undoing to the destructor of zScope,
// and the code returned is that of the failed section.
int st_WriteVersion3(const AX_XML_LOG_CONFIG* pzConfig, bool bConvert)
{
    st_GenerationScope zScope;
    if (bConvert && zScope.ToV3() != 0)
        return ax_Fail(s_acName, 31, "ax_CnvAttributeV2ToV3All");
    if (ax_LogWriteProcessInfo(3, pzConfig) != 0)
        return ax_Fail(s_acName, 32, "st_LogWriteProcessInfo");
    if (pzConfig->iSkipStructure == 0) {
        if (ax_LogWriteComponentInfoAll(pzConfig) != 0)
            return ax_Fail(s_acName, 33, "ax_LogWriteComponentInfoAll");
        if (ax_LogWriteModelList(pzConfig) != 0)
            return ax_Fail(s_acName, 34, "ax_LogWriteModelList");
    }
    // Called explicitly because a destructor can only warn: this is the one way a failed undo
    // reaches the caller, as code 35.
    if (zScope.Restore() != 0)
        return ax_Fail(s_acName, 35, "ax_CnvAttributeV3ToV2All");
    return 0;
}

// Writes the version 1 or 2 sections, with the assembly tree and the body list in place of
// components and models. If the attribute conversion fails with 22, the destructor undoes both it
// and the assembly conversion.
int st_WriteVersion12(int iVersion, const AX_XML_LOG_CONFIG* pzConfig, bool bConvert)
{
    st_GenerationScope zScope;
    if (bConvert) {
        if (zScope.OccTreeToV2() != 0)
            return ax_Fail(s_acName, 21, "ax_CnvOccTreeToV2AssemblyAll");
        if (zScope.AttributeToV2() != 0)
            return ax_Fail(s_acName, 22, "ax_CnvAttributeV3ToV2All");
    }
    if (ax_LogWriteProcessInfo(iVersion, pzConfig) != 0)
        return ax_Fail(s_acName, 23, "st_LogWriteProcessInfo");
    if (pzConfig->iSkipStructure == 0) {
        if (ax_LogWriteAssemblyTreeInfo() != 0)
            return ax_Fail(s_acName, 24, "ax_LogWriteAssemblyTreeInfo");
        if (ax_LogWriteBodyInfoAll2(pzConfig) != 0)
            return ax_Fail(s_acName, 25, "ax_LogWriteBodyInfoAll");
    }
    const int iRestore = zScope.Restore();
    if (iRestore == 1)
        return ax_Fail(s_acName, 26, "ax_CnvAttributeV2ToV3All");
    if (iRestore == 2)
        return ax_Fail(s_acName, 27, "q3_CleanQox2AssemblyStructure");
    return 0;
}

// The callback for the walk over the bodies; its result goes back to ax_DoForAllByTable unchanged.
int st_ConvertFreeEdgeLoopInfoInBodyVisitor(AX_ELEMENT* pzBody)
{
    return st_ConvertFreeEdgeLoopInfoInBody(pzBody);
}

} // namespace

// The old table is copied before it is overwritten, so a caller can hand the returned value back
// later to restore it.
AX_LOG_GENERATION_CONVERTERS ax_LogSetGenerationConverters(const AX_LOG_GENERATION_CONVERTERS& zConverters)
{
    const AX_LOG_GENERATION_CONVERTERS zOld = st_Converters();
    st_Converters() = zConverters;
    return zOld;
}

int ax_LogWriteAllStoredInfo()
{
    return KXU_GUARD_RC("ax_LogWriteAllStoredInfo", 99, [&] {
        AX_XML_LOG_CONFIG zConfig;
        if (ax_InitializeXmlLogConfig(&zConfig) != 0)
            throw KxuRuntimeErrorWithMsg("ax_InitializeXmlLogConfig", __FILE__, __LINE__);
        return ax_LogWriteAllStoredInfo2(&zConfig);
    });
}

int ax_LogWriteAllStoredInfo2(const AX_XML_LOG_CONFIG* pzConfig)
{
    return KXU_GUARD_RC(s_acName, 99, [&] {
        KXU_ASSERT(pzConfig != 0);
        // 0 leaves the generation to be found from the bodies, 2 and 3 state it. Another value
        // ends in 99 before the model is touched.
        KXU_ASSERT(pzConfig->iVuqVer == 0 || pzConfig->iVuqVer == 2 || pzConfig->iVuqVer == 3);
        KxuAutoRestoreLocale zLocale;
        _AX_MODEL* pzModel = ax_GetModel();
        mox::KxmModelSession* pzSession = nullptr;
        if (q3_GetModel(pzModel, &pzSession) != 0 || pzSession == nullptr)
            throw KxuRuntimeErrorWithMsg("q3_GetModel", __FILE__, __LINE__);
        // Needs the session, hence the check above. Like zLocale it lives until this block is
        // left, so it covers the sections and the early returns too.
        KfiAutoRestoreLoadOnDemand zOnDemand(pzSession);

        if (st_ConvertErrorAttributeToErrorInfoAll() != 0)
            return ax_Fail(s_acName, 11, "st_ConvertErrorAttributeToErrorInfoAll");
        if (st_PrepareApplicationLogEntityForAll(pzConfig) != 0)
            return ax_Fail(s_acName, 12, "st_PrepareApplicationLogEntityForAll");

        int bWrites = 1;
        if (ax_IsLogProcessTypeToWriteQox(&bWrites) != 0) {
            ax_Warn(s_acName, 0, "ax_IsLogProcessTypeToWriteQox");
            // Without a known process type the run counts as a writing one, which also means that
            // nothing is converted.
            bWrites = 1;
        }
        int iVersion = 3;
        if (st_GetLogVersion(bWrites, &iVersion) != 0) {
            ax_Warn(s_acName, 0, "st_GetLogVersion");
            iVersion = 3;
        }
        int iGeneration = pzConfig->iVuqVer;
        if (iGeneration == 0 && st_CheckVuqVerInLog(&iGeneration) != 0) {
            ax_Warn(s_acName, 0, "st_CheckVuqVerInLog");
            // Taken as 2 when the bodies cannot be asked: a reading run then converts for a
            // version 3 log, and does not for a version 1 or 2 log.
            iGeneration = 2;
        }

        int iRc = 0;
        // A conversion happens when generation and log version differ and the run reads. For
        // example, input version 2 with generation 3 gives version 2 sections with conversion; a
        // writing run with the same numbers writes without it.
        if (iVersion == 3)
            iRc = st_WriteVersion3(pzConfig, iGeneration == 2 && bWrites == 0);
        else if (iVersion == 1 || iVersion == 2)
            iRc = st_WriteVersion12(iVersion, pzConfig, iGeneration == 3 && bWrites == 0);
        else
            return ax_Fail(s_acName, 90, "Invalid version number");
        // A failed section ends the write here, without result summary and free edges.
        if (iRc != 0)
            return iRc;

        if (ax_LogWriteResultSummary() != 0)
            throw KxuRuntimeErrorWithMsg("st_LogWriteResultSummary", __FILE__, __LINE__);
        int32_t iExtend = 0;
        // If the switch cannot be read, the free edges are left out without an error. A failure of
        // the walk itself throws and gives 99.
        if (ax_GetSwitchExtendErrorInfo(pzModel, &iExtend) == 0 && (iExtend & AX_EXT_ERRINFO_FREE_EDGE_LOOP) != 0 &&
            ax_DoForAllByTable(pzModel, AX_LIST_MODEL_BODIES, st_ConvertFreeEdgeLoopInfoInBodyVisitor, 0) != 0)
            throw KxuRuntimeErrorWithMsg("ax_DoForAllByTable", __FILE__, __LINE__);
        return 0;
    });
}

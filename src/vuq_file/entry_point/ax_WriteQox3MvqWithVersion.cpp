/*
 * Writes a model session to disk as one guarded sequence: the current model is prepared, an XML
 * writer is set up for the product id, and a package writer is given that XML writer and a driver
 * around the session. The preparation and the product id come from ax_GetModel(), while the
 * loading guard and the driver use the session passed in, so the caller must pass the session of
 * the current model. A failed check or step raises, and the outer guard turns that into 99.
 */
#include "vuq_file/entry_point/ax_WriteQox3MvqWithVersion.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/face_geometry/ax_AssignHealingOptionInModel.h"
#include "vuq_element/brep_edit/body_marks/ax_AssignPropertiesToQox3Element.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/KfiAutoRestoreLoadOnDemand.h"
#include "vuq_file/entry_point/KfiXmlWriterBrep.h"
#include "vuq_file/entry_point/ax_Qox3IOOption.h"
#include "vuq_qox3/xml/KelQox3MvqWriter.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmModelSession.h"
#include "vuq_polygon/KplXmlWriterPolygonRep.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"

#include <cinttypes>
#include <cstdint>

int ax_ConfigureQox3XmlWriter(vuq::KelQox3XmlWriter* pzXmlWriter, int32_t iProductId)
{
    return KXU_GUARD_RC("ax_ConfigureQox3XmlWriter", 99, [&] {
        AX_CHECK(pzXmlWriter != 0);
        // The id is tested before the writer is touched, so a refused id leaves it with neither an
        // id nor registered comp-rep writers.
        if (ax_IsValidProductID(iProductId) == 0)
            AX_RAISE("invalid ProductID");
        pzXmlWriter->SetProductId(iProductId);
        pzXmlWriter->RegisterCompRepWriter("brep", vuq::KfiXmlWriterBrep::GetInstance());
        pzXmlWriter->RegisterCompRepWriter("PolygonRep", vuq::KplXmlWriterPolygonRep::GetInstance());
        return 0;
    });
}

void st_AddOptionalMvqAttribute(vuq::KelQox3MvqWriter* pzMvqWriter, int32_t iProductId)
{
    KXU_GUARD("st_AddOptionalMvqAttribute", [&] {
        AX_CHECK(pzMvqWriter != 0);
        if (iProductId > 0) {
            // The longest int32_t text, "-2147483648", has 11 characters, so 16 bytes hold it with
            // its terminator.
            char acText[16];
            mog_sprintf(acText, "%" PRId32, iProductId);
            pzMvqWriter->AddMvqAttribute("ProductId", acText);
        }
        int32_t nExecution = 0;
        if (ax_GetModelNumExecution(ax_GetModel(), &nExecution) != 0)
            AX_RAISE("ax_GetModelNumExecution");
        if (nExecution > 0) {
            char acText[16];
            mog_sprintf(acText, "%" PRId32, nExecution);
            pzMvqWriter->AddMvqAttribute("HealedCount", acText);
        }
    });
}

int ax_WriteQox3MvqWithVersion(mox::KxmModelSession* pzModel, const char* pcFileName, const KutVersionInfo& zVersion)
{
    return KXU_GUARD_RC("ax_WriteQox3MvqWithVersion", 99, [&] {
        AX_CHECK(pzModel != 0);
        AX_CHECK(pcFileName != 0);
        // Built after the null checks, so the guard object gets a real session.
        const KfiAutoRestoreLoadOnDemand zLoadOnDemand(pzModel);
        if (ax_CreateQox3IOOptionFromAxModel(nullptr) != 0)
            AX_RAISE("ax_CreateQox3IOOptionFromAxModel");
        if (ax_AssignHealingOptionInModelIfNotExist() != 0)
            AX_RAISE("ax_AssignHealingOptionInModelIfNotExist");
        if (ax_AssignPropertiesToQox3Element() != 0)
            AX_RAISE("ax_AssignPropertiesToQox3Element");
        int32_t iProductId = 0;
        if (ax_GetModelProductId(ax_GetModel(), &iProductId) != 0)
            AX_RAISE("ax_GetModelProductId");

        vuq::KelQox3XmlWriter zXmlWriter(zVersion);
        // This comes before the package writer exists, so a refused product id ends the call while
        // there is still no file.
        if (ax_ConfigureQox3XmlWriter(&zXmlWriter, iProductId) != 0)
            AX_RAISE("ax_ConfigureQox3XmlWriter");
        vuq::KelQox3MvqWriter zMvqWriter;
        // The package writer gets the address of zXmlWriter, which is declared first and therefore
        // destroyed after it.
        zMvqWriter.RegisterXmlWriterForQox(&zXmlWriter);
        st_AddOptionalMvqAttribute(&zMvqWriter, iProductId);
        vuq::st_ModelQox3XmlWriterDriver zDriver{mox::KxmModelSessionPtr(pzModel)};
        // The package version follows from the document version: the tests expect 1 for 3.0 and 2
        // for 3.4.
        zMvqWriter.WriteMvq(&zDriver, pcFileName, vuq::KelQox3MvqWriter::GetMvqVersionFromQoxVersion(zVersion), false);
        return 0;
    });
}

int ax_WriteQox3Mvq(mox::KxmModelSession* pzModel, const char* pcFileName)
{
    return KXU_GUARD_RC("ax_WriteQox3Mvq", 99,
                        [&] { return ax_WriteQox3MvqWithVersion(pzModel, pcFileName, KutVersionInfo(3, 4, 0, 0)); });
}

/*
 * Carries names between components and the volumes of their bodies, in the direction the flag
 * gives: 1 writes the component name to the volumes, 2 takes the component name from a volume.
 * Both directions go through the representations in the scope of each component and pass over
 * those that are not of type "brep". A body that is not loaded is loaded just while its volumes
 * are read or written. Any exception ends the run with 99, and names written before it stay.
 */
#include "vuq_cleaner/model_cleanup/assembly_names/q3_ChoosePartName.h"

#include "vuq_cleaner/model_cleanup/assembly_names/st_CurrentSession.h"
#include "vuq_cleaner/model_cleanup/assembly_names/st_NameRules.h"

#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_file/entry_point/ax_SaveBodyToTemporaryFile.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_utility/base/KxuGuard.h"

#include <string>
#include <vector>

using mox::KxmComponent;
using mox::KxmCompRep;
using mox::KxmSmartPtr;
using namespace st_names;

namespace {

// Holds a body loaded while a step works on it: one that was not loaded
// is loaded, and saved back to its temporary file when the holder goes; a
// failed save is logged and passed over.
class BodyLoader {
public:
    // Throws when the state cannot be read or the load fails. The destructor does not run then, so
    // nothing is saved for a body that was never loaded here.
    explicit BodyLoader(_AX_BODY* pzBody) : m_pzBody(pzBody), m_bLoaded(false)
    {
        int iLoadF = 0;
        if (ax_GetBodyLoadF(pzBody, &iLoadF) != 0)
            AX_RAISE("ax_GetBodyLoadF");
        // A body that was already loaded stays so: the flag remains false and the destructor
        // leaves the body to whoever loaded it.
        if (iLoadF == 1)
            return;
        if (ax_LoadBodyData(pzBody) != 0)
            AX_RAISE("ax_LoadBodyData");
        m_bLoaded = true;
    }
    // The guard keeps a failed save inside, because an exception leaving a destructor would end
    // the program when another one is already under way.
    ~BodyLoader()
    {
        if (m_bLoaded)
            KXU_GUARD_CLEAR("BodyLoader::~BodyLoader", "the body stays loaded", [&] {
                if (ax_SaveBodyToTemporaryFile(m_pzBody) != 0)
                    AX_RAISE("ax_SaveBodyToTemporaryFile");
            });
    }
    BodyLoader(const BodyLoader&) = delete;
    BodyLoader& operator=(const BodyLoader&) = delete;

private:
    _AX_BODY* m_pzBody;
    bool m_bLoaded;
};

bool st_IsBrep(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    AX_CHECK(!pzCompRep.IsNull());
    return pzCompRep->GetCompRepTypeName() == "brep";
}

_AX_BODY* st_BodyOf(const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    _AX_BODY* pzBody = vuq::KelElementCast::GetQox2Body(pzCompRep);
    AX_CHECK(pzBody != 0);
    return pzBody;
}

void st_CopyComponentNameToVolumeInComprep(const std::string& strName, const KxmSmartPtr<KxmCompRep>& pzCompRep)
{
    KXU_GUARD("st_CopyComponentNameToVolumeInComprep", [&] {
        if (!st_IsBrep(pzCompRep))
            return;
        _AX_BODY* pzBody = st_BodyOf(pzCompRep);
        const BodyLoader zLoader(pzBody);
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        const int iRc = ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VOLUME, &n, &ppz);
        // The array is handed over before the return code is looked at, with a count of 0 after a
        // failure, so that no entry of a failed call is used.
        const std::vector<AX_ELEMENT*> vpzVolume = st_Take(iRc == 0 ? n : 0, ppz);
        if (iRc != 0)
            AX_RAISE("ax_GetAllElement");
        // A single volume gets the plain name; several are numbered from 1, so "Wheel" gives
        // "Wheel1" and "Wheel2". Where the number would pass the limit of 80 bytes the plain name
        // is used instead: with a name of 79 bytes the volumes 1 to 9 are numbered and the tenth
        // is not.
        for (size_t i = 0; i < vpzVolume.size(); ++i) {
            std::string strVolume = strName;
            // A volume name keeps within the version-2 limit.
            if (vpzVolume.size() > 1) {
                const std::string strNumbered = strName + std::to_string(i + 1);
                if (strNumbered.size() <= static_cast<size_t>(ST_OBJECT_NAME_MAX))
                    strVolume = strNumbered;
            }
            if (ax_SetVolName(vpzVolume[i], strVolume.c_str()) != 0)
                AX_RAISE("ax_SetVolName");
        }
    });
}

// True when the comp rep had a volume to take the name from.
bool st_CopyFirstVolumeNameInCompRepToComponent(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                const KxmSmartPtr<KxmComponent>& pzComponent)
{
    return KXU_GUARD("st_CopyFirstVolumeNameInCompRepToComponent", [&] {
        AX_CHECK(!pzCompRep.IsNull());
        AX_CHECK(!pzComponent.IsNull());
        if (!st_IsBrep(pzCompRep))
            return false;
        _AX_BODY* pzBody = st_BodyOf(pzCompRep);
        const BodyLoader zLoader(pzBody);
        AX_ELEMENT* pzVolume = nullptr;
        if (ax_GetBodyFirstVolume(pzBody, &pzVolume) != 0)
            AX_RAISE("ax_GetBodyFirstVolume");
        // False sends the caller on to the next representation of the component, as it does for
        // one that is no "brep".
        if (pzVolume == nullptr)
            return false;
        // One byte more than the longest name, for the terminator.
        std::vector<char> vc(static_cast<size_t>(ST_OBJECT_NAME_MAX) + 1, '\0');
        // A volume without a name gives nothing to copy: the component keeps
        // its name, as a version-2 body does, and the other components go on.
        if (ax_GetVolName2(pzVolume, static_cast<int>(vc.size()), nullptr, vc.data()) != 0) {
            ax_Warn("st_CopyFirstVolumeNameInCompRepToComponent", 0, "ax_GetVolNames");
            // True although nothing was copied: the first volume found decides, and later
            // representations are not asked for a name.
            return true;
        }
        pzComponent->SetTextProperty("$Name", std::string(vc.data()));
        return true;
    });
}

} // namespace

int q3_ChoosePartName(int iFlag)
{
    return KXU_GUARD_RC("q3_ChoosePartName", 99, [&] {
        // The flag is one of two choices and not a set of bits, so 0 or 3 ends in 99 before any
        // name is touched.
        AX_CHECK(iFlag == 1 || iFlag == 2);
        const mox::KxmModelSessionPtr pzSession = st_CurrentSession();
        std::vector<KxmSmartPtr<KxmComponent>> vzComp;
        pzSession->GetModel()->CollectAllComponentInModel(&vzComp);
        for (const KxmSmartPtr<KxmComponent>& pzComponent : vzComp) {
            AX_CHECK(!pzComponent.IsNull());
            const std::vector<KxmSmartPtr<KxmCompRep>> vzRep = st_ScopeReps(pzComponent);
            if (iFlag == 1) {
                const std::string strName = st_GetNameProperty(pzComponent.Get());
                for (const KxmSmartPtr<KxmCompRep>& pzCompRep : vzRep)
                    st_CopyComponentNameToVolumeInComprep(strName, pzCompRep);
                continue;
            }
            // The first representation with a volume settles the name; going on would let a later
            // one overwrite it.
            for (const KxmSmartPtr<KxmCompRep>& pzCompRep : vzRep)
                if (st_CopyFirstVolumeNameInCompRepToComponent(pzCompRep, pzComponent))
                    break;
        }
        return 0;
    });
}

/*
 * Finds an assembly or an assembly instance of the current model by its id. Both entry points run
 * the same depth-first walk, from the model's top assemblies through their instances into the
 * assemblies these hold; a flag decides whether assembly ids or instance ids are compared. The
 * assembly search first tries a direct lookup by id and walks only when that gives nothing. The
 * first match in walk order ends the search.
 */
#include "vuq_element/qox3_interface/ax_CheckAssemblyId.h"

#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/factory/st_ElementArray.h"

#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_utility/base/KxuGuard.h"

#include <set>

namespace {

// 12 and 13 end the walk and are logged, 11 is a plain "no such id" and is not; 99 is what the
// guard around each entry point falls back to.
enum : int {
    AX_CHECK_ID_FOUND = 0,
    AX_CHECK_ID_NULL = 1,
    AX_CHECK_ID_NONE = 11,
    AX_CHECK_ID_INVALID_ASSEMBLY = 12,
    AX_CHECK_ID_WALK = 13,
    AX_CHECK_ID_FAILED = 99,
};

// One search below the top assemblies: what is found, and the assemblies
// already searched, so that shared and looping structures end.
class st_AssemblySearch {
public:
    st_AssemblySearch(const char* acName, int iId, bool bInstances)
        : m_acName(acName), m_iId(iId), m_bInstances(bInstances)
    {
    }

    // Searches every top assembly of the model in list order.
    int SearchModel()
    {
        st_ElementArray zTop;
        _AX_MODEL* pzModel = ax_GetModel();
        if (pzModel == nullptr || ax_GetAllElement(pzModel, AX_LIST_MODEL_ASSEMBLY, zTop.Count(), zTop.Out()) != 0)
            return ax_Fail(m_acName, AX_CHECK_ID_WALK, "ax_GetAllElement");
        // A match deep in the structure comes back as 0 like a search without result, so the loops
        // test m_pzFound to stop.
        for (int i = 0; i < zTop.Size() && m_pzFound == nullptr; ++i) {
            if (const int iRc = SearchAssembly(zTop[i]))
                return iRc;
        }
        return 0;
    }
    AX_ELEMENT* Found() const { return m_pzFound; }

private:
    int SearchAssembly(AX_ELEMENT* pzAssembly)
    {
        if (pzAssembly == nullptr || pzAssembly->m_eTypeSelf != AX_TYPE_ASSEMBLY)
            return ax_Fail(m_acName, AX_CHECK_ID_INVALID_ASSEMBLY, "Invalid Assembly");
        // Marked before its instances are followed. If A holds B and B holds A again, the second
        // visit to A returns here and the recursion ends.
        if (!m_setSearched.insert(pzAssembly).second)
            return 0;
        if (!m_bInstances && IdOf(pzAssembly) == m_iId) {
            m_pzFound = pzAssembly;
            return 0;
        }
        st_ElementArray zInstance;
        if (ax_GetAllElement(pzAssembly, AX_LIST_ASSEMBLY_ASMINST, zInstance.Count(), zInstance.Out()) != 0)
            return ax_Fail(m_acName, AX_CHECK_ID_WALK, "ax_GetAllElement");
        for (int i = 0; i < zInstance.Size() && m_pzFound == nullptr; ++i) {
            AX_ELEMENT* pzInstance = zInstance[i];
            // The instance's own id is compared before its content is entered, so an outer
            // instance wins over one nested in it.
            if (m_bInstances && IdOf(pzInstance) == m_iId) {
                m_pzFound = pzInstance;
                return 0;
            }
            unsigned char ucType = AX_TYPE_NONE;
            AX_ELEMENT* pzContent = nullptr;
            const int iRc = ax_GetInstanceContent(pzInstance, &ucType, &pzContent);
            // Only a positive code ends the search; an instance with a negative one is passed
            // over, as is content that is not an assembly.
            if (iRc > 0)
                return ax_Fail(m_acName, AX_CHECK_ID_WALK, "ax_GetInstanceContent");
            if (iRc == 0 && ucType == AX_TYPE_ASSEMBLY) {
                if (const int iSub = SearchAssembly(pzContent))
                    return iSub;
            }
        }
        return 0;
    }

    // Raises instead of returning a code, since any int could be taken for an id and compared with
    // the one wanted.
    static int IdOf(AX_ELEMENT* pzElement)
    {
        int32_t iId = 0;
        if (ax_getidx(pzElement, &iId) != 0)
            AX_RAISE("ax_getidx");
        return iId;
    }

    const char* m_acName;
    int m_iId;
    bool m_bInstances;
    AX_ELEMENT* m_pzFound = nullptr;
    // Lives as long as one search, so an assembly used by several instances is searched once for
    // each call.
    std::set<AX_ELEMENT*> m_setSearched;
};

} // namespace

int ax_CheckAssemblyId(int iId, AX_ELEMENT** ppzAssembly)
{
    static const char* const acName = "ax_CheckAssemblyId";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CHECK_ID_FAILED), [&] {
        if (ppzAssembly == nullptr)
            return ax_Fail(acName, AX_CHECK_ID_NULL, "NULL pointer");
        *ppzAssembly = nullptr;
        AX_ELEMENT* pzTop = nullptr;
        // A failed lookup is not an error here; it only means that the walk has to decide.
        if (ax_SearchElementById(0, static_cast<char>(AX_TYPE_ASSEMBLY), iId, &pzTop) == 0 && pzTop != nullptr) {
            *ppzAssembly = pzTop;
            return static_cast<int>(AX_CHECK_ID_FOUND);
        }
        st_AssemblySearch zSearch(acName, iId, false);
        if (const int iRc = zSearch.SearchModel())
            return iRc;
        if (zSearch.Found() == nullptr)
            return static_cast<int>(AX_CHECK_ID_NONE);
        *ppzAssembly = zSearch.Found();
        return static_cast<int>(AX_CHECK_ID_FOUND);
    });
}

// Goes straight to the walk, without a lookup by id before it; true makes the walk compare the ids
// of instances.
int ax_CheckInstanceId(int iId, AX_ELEMENT** ppzInstance)
{
    static const char* const acName = "ax_CheckInstanceId";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_CHECK_ID_FAILED), [&] {
        if (ppzInstance == nullptr)
            return ax_Fail(acName, AX_CHECK_ID_NULL, "NULL pointer");
        *ppzInstance = nullptr;
        st_AssemblySearch zSearch(acName, iId, true);
        if (const int iRc = zSearch.SearchModel())
            return iRc;
        *ppzInstance = zSearch.Found();
        return static_cast<int>(AX_CHECK_ID_FOUND);
    });
}

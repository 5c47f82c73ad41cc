/*
 * Reorders the current model's attribute ring in place by a depth-first walk over the relations
 * between attributes. ax_SortAttribute takes a snapshot of the list and hands it to
 * st_AttributeSorter, whose Run places whatever is not yet done. Place first recurses through
 * PutAfterLowerAttr into the attributes that its own one relates to, then moves its own behind the
 * last of them. The done and active sets are shared by all levels of the recursion: they keep an
 * attribute from being placed twice and end the descent on a circle.
 */
#include "vuq_element/conversion/ax_SortAttribute.h"

#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <set>
#include <vector>

namespace {

// One run: the model's attributes as listed, those placed, and those being
// placed (the guard against relations that run in a circle).
class st_AttributeSorter {
public:
    // The set is filled from the member, since the parameter has been moved from by then;
    // m_vpzAttr must therefore stay declared ahead of m_setModelAttr.
    st_AttributeSorter(_AX_MODEL* pzModel, std::vector<AX_ELEMENT*> vpzAttr)
        : m_pzModel(pzModel), m_vpzAttr(std::move(vpzAttr)), m_setModelAttr(m_vpzAttr.begin(), m_vpzAttr.end())
    {
    }
    int Run()
    {
        // Looping over the snapshot keeps the order of visits independent of the relinking that
        // Place does in the ring.
        for (AX_ELEMENT* pzAttr : m_vpzAttr)
            if (m_setDone.count(pzAttr) == 0)
                if (PutAfterLowerAttr(pzAttr) != 0)
                    return ax_Fail("ax_SortAttribute", 13, "st_PutAfterLowerAttr");
        return 0;
    }

private:
    int PutAfterLowerAttr(AX_ELEMENT* pzAttr)
    {
        static const char* const acName = "st_PutAfterLowerAttr";
        m_setActive.insert(pzAttr);
        const int iRc = Place(acName, pzAttr);
        m_setActive.erase(pzAttr);
        m_setDone.insert(pzAttr);
        return iRc;
    }

    int Place(const char* acName, AX_ELEMENT* pzAttr)
    {
        st_ElementArray zUses;
        if (ax_GetAllElement(pzAttr, AX_LIST_ATTRIBUTE_RELELEM, zUses.Count(), zUses.Out()) != 0)
            return ax_Fail(acName, 1, "ax_GetAllElement");
        std::set<AX_ELEMENT*> setLower;
        for (int i = 0; i < zUses.Size(); ++i) {
            AX_ELEMENT* pzElement = nullptr;
            if (ax_GetAtuElement(zUses[i], &pzElement) != 0)
                return ax_Fail(acName, 11, "ax_GetAtuElement");
            char cType = 0;
            if (ax_GetElementType(pzElement, &cType) != 0)
                return ax_Fail(acName, 12, "ax_GetElementType");
            // Only the model's own attributes share its list.
            if (static_cast<unsigned char>(cType) != AX_TYPE_ATTRIBUTE || m_setModelAttr.count(pzElement) == 0 ||
                pzElement == pzAttr)
                continue;
            // Entered before the done and active tests, so a lower attribute that needs no
            // recursion still counts for the position.
            setLower.insert(pzElement);
            if (m_setDone.count(pzElement) == 0 && m_setActive.count(pzElement) == 0)
                if (PutAfterLowerAttr(pzElement) != 0)
                    return ax_Fail(acName, 13, "st_PutAfterLowerAttr");
        }
        if (setLower.empty())
            return 0;
        // The last lower attribute from here to the end of the ring.
        AX_ELEMENT* pzFirst = nullptr;
        // Asked for only after the recursion, which may have moved another attribute to the front.
        if (ax_GetModelFirstAttribute(m_pzModel, &pzFirst) != 0 || pzFirst == nullptr)
            return ax_Fail(acName, 15, "ax_GetModelFirstAttribute");
        AX_ELEMENT* pzLastLower = nullptr;
        AX_ELEMENT* pz = pzAttr;
        // The step limit ends the walk even if the ring never comes back to pzFirst.
        for (size_t nStep = 0; nStep <= m_vpzAttr.size(); ++nStep) {
            AX_ELEMENT* pzNext = nullptr;
            if (ax_GetNextElement(pz, AX_LIST_MODEL_ATTRIBUTE, &pzNext) != 0)
                return ax_Fail(acName, 21, "ax_GetNextElement");
            if (pzNext == nullptr || pzNext == pzFirst)
                break;
            if (setLower.count(pzNext) != 0)
                pzLastLower = pzNext;
            pz = pzNext;
        }
        // No lower attribute follows, so pzAttr already stands behind them and keeps its place.
        if (pzLastLower == nullptr)
            return 0;
        int fEmpty = 0;
        // With A B C, where A relates to B and B to C, B moves first and gives A C B, then A moves
        // behind B and gives C B A. Outside circles this undoes no earlier placing, because an
        // attribute that relates to pzAttr has pzAttr placed before itself.
        if (ax_RemoveFromList(pzAttr, AX_LIST_MODEL_ATTRIBUTE, &fEmpty) != 0)
            return ax_Fail(acName, 22, "ax_RemoveFromList");
        if (ax_InsertAfter(pzAttr, pzLastLower, AX_LIST_MODEL_ATTRIBUTE) != 0)
            return ax_Fail(acName, 23, "ax_InsertAfter");
        return 0;
    }

    _AX_MODEL* m_pzModel;
    std::vector<AX_ELEMENT*> m_vpzAttr;
    std::set<AX_ELEMENT*> m_setModelAttr;
    std::set<AX_ELEMENT*> m_setDone;
    std::set<AX_ELEMENT*> m_setActive;
};

} // namespace

int ax_SortAttribute()
{
    static const char* const acName = "ax_SortAttribute";
    _AX_MODEL* pzModel = ax_GetModel();
    st_ElementArray zAttr;
    if (pzModel == nullptr || ax_GetAllElement(pzModel, AX_LIST_MODEL_ATTRIBUTE, zAttr.Count(), zAttr.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    std::vector<AX_ELEMENT*> vpzAttr;
    if (zAttr.Size() > 0 && zAttr.Get() != nullptr)
        vpzAttr.assign(zAttr.Get(), zAttr.Get() + zAttr.Size());
    return st_AttributeSorter(pzModel, std::move(vpzAttr)).Run();
}

// The three outputs of a classification of uses by shell or volume, freed
// on every way out.
#ifndef ST_USE_GROUPS_H
#define ST_USE_GROUPS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_Memory.h"

namespace wftopo {

typedef int (*ClassifyFunction)(AX_ELEMENT* pzParent, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);

class UseGroups {
public:
    UseGroups() = default;
    ~UseGroups()
    {
        if (m_appzGroup != nullptr)
            for (int i = 0; i < m_nGroup; ++i) {
                void* pv = m_appzGroup[i];
                ax_free(&pv);
            }
        void* pv = m_appzGroup;
        ax_free(&pv);
        pv = m_anSize;
        ax_free(&pv);
    }
    UseGroups(const UseGroups&) = delete;
    UseGroups& operator=(const UseGroups&) = delete;

    int Classify(ClassifyFunction pf, AX_ELEMENT* pzParent) { return pf(pzParent, &m_nGroup, &m_anSize, &m_appzGroup); }

    int m_nGroup = 0;
    int* m_anSize = nullptr;
    AX_ELEMENT*** m_appzGroup = nullptr;
};

} // namespace wftopo

#endif

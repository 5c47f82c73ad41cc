// Test support: a triangle storage whose full sections split. The two new
// sections of a split receive every column of the split section with the
// same column numbers; no element moves.
#ifndef KXM_EP_SPLIT_TEST_MESH_H
#define KXM_EP_SPLIT_TEST_MESH_H

#include "mox_model/ooc/KxmEpAdditionalData.h"
#include "mox_model/ooc/KxmEpMultiTriangle.h"
#include "mox_model/ooc/KxmEpOutOfCoreAdditionalData.h"
#include "mox_model/ooc/KxmEpSection.h"

class QrvSplitMesh : public mox::KxmEpMultiTriangle {
public:
    // Raised once for each move that runs to its end; a move that returns false does not count.
    int nSplits = 0;

    int64_t AppendSectionForTest() { return AppendSection(); }

    bool MoveSplitContent(int64_t iSection, int64_t iFirst, int64_t iSecond) override
    {
        mox::KxmEpSection* pzParent = GetSection(iSection);
        if (pzParent == nullptr)
            return false;
        // Both sets of column holders are walked for each of the three element rows. A row without
        // a holder has no columns to pass on.
        for (int f = 0; f < 2; ++f)
            for (uint32_t k = 0; k < 3; ++k) {
                mox::KxmEpOutOfCoreAdditionalData* pzHolder = pzParent->m_apzColumns[f][k];
                if (pzHolder == nullptr)
                    continue;
                // The parent's columns are read first: activating a child may
                // push the parent out.
                const mox::KxmEpAdditionalData* pzFrom = pzHolder->GetData();
                if (pzFrom == nullptr)
                    return false;
                struct Shape {
                    bool bUsed;
                    uint32_t nType;
                    int32_t nSize;
                };
                // The shapes are copied out so that nothing after the loop reads pzFrom again. An
                // unused column keeps type 0 and size 0.
                std::vector<Shape> vShape(pzFrom->GetColumnCount());
                for (uint32_t c = 0; c < vShape.size(); ++c) {
                    vShape[c].bUsed = pzFrom->IsColumnUsed(c);
                    vShape[c].nType = 0;
                    vShape[c].nSize = 0;
                    if (vShape[c].bUsed && (!pzFrom->GetColumnType(c, &vShape[c].nType) ||
                                            !pzFrom->GetColumnValueSize(c, &vShape[c].nSize)))
                        return false;
                }
                for (int64_t iChild : {iFirst, iSecond}) {
                    mox::KxmEpSection* pzChild = GetSection(iChild);
                    mox::KxmEpAdditionalData* pzTo = GetColumns(pzChild, f, k)->GetDataForWrite();
                    if (pzTo == nullptr)
                        return false;
                    // Columns are added in ascending order, and an unused one is added and removed
                    // at once so that its number stays a gap. With 0 and 2 in use and 1 not, the
                    // child also ends with 0 and 2. Each column is sized by the slots the child
                    // has now, not by the parent's.
                    for (uint32_t c = 0; c < vShape.size(); ++c) {
                        const Shape& z = vShape[c];
                        if (!pzTo->AddColumn(c, z.bUsed ? z.nType : 0, z.bUsed ? z.nSize : 0,
                                             pzChild->GetSlotCount(k)) ||
                            (!z.bUsed && !pzTo->RemoveColumn(c)))
                            return false;
                    }
                }
            }
        ++nSplits;
        return true;
    }
    bool OnSectionsAdded(int64_t, int64_t, int64_t) override { return true; }
};

#endif

/*
 * Swaps a leaf set's search grid in and out, with only the indices, cell ends and planes going
 * through the record.
 */
#include "mox_model/ooc/KxmEpMosptNodeSearchData.h"

#include "mox_model/ooc/KxmEpMosptNodeDataRecord.h"

namespace mox {

KxmEpMosptNodeSearchData::KxmEpMosptNodeSearchData(int32_t nKey) : KxmEpOutOfCoreData(nKey) {}

KxmEpMosptNodeSearchData::~KxmEpMosptNodeSearchData() = default;

bool KxmEpMosptNodeSearchData::OnLoad()
{
    // Emptied block starts fail the size check in BuildCellBlocks, so blocks are rebuilt to match
    // the loaded indices.
    std::vector<CellBlock>().swap(m_vzCellBlocks);
    std::vector<uint32_t>().swap(m_vnCellBlockStarts);
    return MogMosptLoadRecord(*this, m_vnPointIndices, m_vnCellEnds, m_vfPlanes);
}

bool KxmEpMosptNodeSearchData::OnSave()
{
    return MogMosptSaveRecord(*this, m_vnPointIndices, m_vnCellEnds, m_vfPlanes);
}

bool KxmEpMosptNodeSearchData::OnRelease()
{
    MogMosptFreeSections(m_vnPointIndices, m_vnCellEnds, m_vfPlanes, m_vzCellBlocks, m_vnCellBlockStarts);
    return true;
}

} // namespace mox

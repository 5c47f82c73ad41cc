// A BSP tree over the face meshes of a B-rep volume, kept on the volume in
// a counted holder with the mesh tolerance pair and the volume's modify
// number it was built for: asking again with the same pair on an unchanged
// volume returns the kept tree without building.
#ifndef AX_PREPARE_VOLUME_BSP_TREE_H
#define AX_PREPARE_VOLUME_BSP_TREE_H

#include "hdr/ax_ElementRecord.h"

namespace vuq {
class KBspTree;
}

// *ppzTree (ppzTree may be null) belongs to the volume's holder and stays
// valid until the next preparation with another pair or of a changed
// volume, ax_FreeVolumeBspTree or the volume's end. 0; 10 the build failed
// ("BuildBspTreePB"); 99 after an exception (null pair "adTolMesh != 0",
// no volume "!pzMoxVolume.IsNull()", "ax_CollectAllFaceInVolume").
int ax_PrepareVolumeBspTree(AX_ELEMENT* pzVolume, const double adTolMesh[2], vuq::KBspTree** ppzTree);
// Drops the volume's tree, if any. 0; 99 after an exception.
int ax_FreeVolumeBspTree(AX_ELEMENT* pzVolume);

#endif

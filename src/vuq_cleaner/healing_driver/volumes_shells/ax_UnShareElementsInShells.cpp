/*
 * Supplies the shell variants of the three copying functions to st_UnShareElementsInBody, which
 * does the passes and the error codes.
 */
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInShells.h"

#include "vuq_cleaner/healing_driver/volumes_shells/st_UnShareElementsInBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_division/ax_UnShareFaceInVolumes.h"
#include "vuq_topology/wireframe_faces/ax_UnShareEdgeInVolumes.h"
#include "vuq_topology/wireframe_faces/ax_UnShareVertexInVolumes.h"

int ax_UnShareShellElementsInBody(AX_ELEMENT* pzBody)
{
    // The order inside the braces matters: the function for faces, then edges, then vertices.
    return st_UnShareElementsInBody("ax_UnShareShellElementsInBody", pzBody,
                                    {ax_UnShareFaceInShells, ax_UnShareEdgeInShells, ax_UnShareVertexInShells});
}

int ax_UnShareElementsInShells()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_UnShareShellElementsInBody, 0);
}

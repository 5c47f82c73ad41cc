// Files attached to a component representation under file ids, such as
// the image files of textures.
#ifndef Q3_HANDLE_COMP_REP_ATTACHED_FILE_H
#define Q3_HANDLE_COMP_REP_ATTACHED_FILE_H

namespace mox {
class KxmCompRep;
}

// The file at the path, stored by that path (its bytes are read when it is
// copied out); an id already there keeps its entry. 0; 99.
int q3_AddCompRepAttachedFile(mox::KxmCompRep* pzCompRep, const char* pcFileId, const char* pcSourceFilePath);
// The ids in map order as texts of their own (ax_FreePointerArray); null
// for none. 0; 99.
int q3_CollectAllCompRepAttachedFileId(mox::KxmCompRep* pzCompRep, int* pnFileId, char*** papcFileId);
// The file under the id written at the destination path. 0; -1 no file
// under the id (nothing written); 99.
int q3_GetCompRepAttachedFile(mox::KxmCompRep* pzCompRep, const char* pcFileId, const char* pcDestinationFilePath);
// An unknown id is no error. 0; 99.
int q3_RemoveCompRepAttachedFile(mox::KxmCompRep* pzCompRep, const char* pcFileId);

#endif

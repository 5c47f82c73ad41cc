// The outside XML checker of the tests that write XML: xmllint, run on a
// file without network access and with its output thrown away.
#ifndef TESTING_XML_LINT_H
#define TESTING_XML_LINT_H

#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

inline const char* QrvXmlLintPath()
{
    return "/usr/bin/xmllint";
}

inline bool QrvHasXmlLint()
{
    return access(QrvXmlLintPath(), X_OK) == 0;
}

// The checker's exit code for the file (0 well formed); -1 when it could
// not be run.
inline int QrvRunXmlLint(const std::string& strPath)
{
    std::vector<std::string> vArgs = {QrvXmlLintPath(), "--noout", "--nonet", strPath};
    std::vector<char*> vArgv;
    for (std::string& str : vArgs)
        vArgv.push_back(&str[0]);
    vArgv.push_back(nullptr);
    posix_spawn_file_actions_t zActions;
    posix_spawn_file_actions_init(&zActions);
    posix_spawn_file_actions_addopen(&zActions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&zActions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int iSpawn = posix_spawn(&pid, vArgv[0], &zActions, nullptr, vArgv.data(), environ);
    posix_spawn_file_actions_destroy(&zActions);
    if (iSpawn != 0)
        return -1;
    int iStatus = 0;
    if (waitpid(pid, &iStatus, 0) != pid || !WIFEXITED(iStatus))
        return -1;
    return WEXITSTATUS(iStatus);
}

#endif

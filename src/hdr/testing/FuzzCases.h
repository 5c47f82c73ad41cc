// Lets a test run the inputs kept in testdata/cases.txt for one fuzz target:
// each case has the bytes of its file and what the reader must do with them.
// Without QRV_TEST_SOURCE_DIR in the environment there are no cases, and
// QrvFuzzCasesAvailable says so.
#ifndef TESTING_FUZZ_CASES_H
#define TESTING_FUZZ_CASES_H

#include "testing/TestDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct QrvFuzzCase {
    std::string strFile;
    // "refused" or "written-back".
    std::string strExpected;
    std::string strBytes;
};

inline bool QrvFuzzCasesAvailable()
{
    const char* acSource = std::getenv("QRV_TEST_SOURCE_DIR");
    return acSource != nullptr && acSource[0] != '\0';
}

inline std::vector<QrvFuzzCase> QrvFuzzCases(const std::string& strTarget)
{
    std::vector<QrvFuzzCase> vCases;
    if (!QrvFuzzCasesAvailable())
        return vCases;
    const std::string strDir = std::string(std::getenv("QRV_TEST_SOURCE_DIR")) + "/testdata/";
    std::ifstream zList(strDir + "cases.txt");
    std::string strLine;
    while (std::getline(zList, strLine)) {
        std::istringstream zFields(strLine);
        std::string strCaseTarget;
        QrvFuzzCase zCase;
        if (!(zFields >> strCaseTarget) || strCaseTarget[0] == '#' || strCaseTarget != strTarget)
            continue;
        zFields >> zCase.strFile >> zCase.strExpected;
        zCase.strBytes = QrvTestDir::Read(strDir + zCase.strFile);
        vCases.push_back(zCase);
    }
    return vCases;
}

#endif

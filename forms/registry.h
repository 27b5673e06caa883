#pragma once
// The program's windows, reachable from every other window (they read each
// other's controls directly). Set up by the start sequence in creation order.

class TMainForm;
class TTableForm;
class TDatForm;
class TMemoForm;
class TCmpForm1;
class TCmpForm2;
class TBFinForm;
class TFilterForm;
class TSotiForm;
class TSotiErForm;
class TZBForm;
class TZusForm;
class TPlanForm;

struct FormRegistry {
    TMainForm *MainForm = nullptr;
    TTableForm *TableForm = nullptr;
    TDatForm *DatForm = nullptr;
    TMemoForm *MemoForm = nullptr;
    TCmpForm1 *CmpForm1 = nullptr;
    TCmpForm2 *CmpForm2 = nullptr;
    TBFinForm *BFinForm = nullptr;
    TFilterForm *FilterForm = nullptr;
    TSotiForm *SotiForm = nullptr;
    TSotiErForm *SotiErForm = nullptr;
    TZBForm *ZBForm = nullptr;
    TZusForm *ZusForm = nullptr;
    TPlanForm *PlanForm = nullptr;
};

FormRegistry &Forms();

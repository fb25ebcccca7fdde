// Resource ids of Kelvane.exe, shared by the resource script and the code.
// Plain #defines only: windres reads this file too.
#pragma once

// The program's version, in the version resource
#define KELVANE_VERSION_NUMBERS 0, 2, 0, 0
#define KELVANE_VERSION_TEXT "0.2.0"

// Icon, menu, accelerators, string table
#define IDR_MAINFRAME 128     // the program icon
#define IDR_MAINMENU 129      // the calculator window's menu bar
#define IDR_ACCELERATORS 131  // Ctrl+C, Ctrl+V, F2, Ctrl+H
#define IDR_HISTORY_MENU 138  // the history window's context menu
#define IDS_ABOUTBOX 101      // the system-menu entry that opens the About box

// The windows' texts: one string per text in each language's string table
// (Kelvane.rc); the dialogs set them when they open and when the language
// changes.
#define IDS_MAIN_CAPTION 200
#define IDS_MAIN_EXIT 201
#define IDS_CANCEL 202  // the calculator's hidden button and the options dialog's
#define IDS_TEST_ADD 203
#define IDS_TEST_SUBTRACT 204
#define IDS_TEST_MULTIPLY 205
#define IDS_TEST_DIVIDE 206
#define IDS_TEST_ROOT 207
#define IDS_DIGITS_CAPTION 208
#define IDS_ABOUT_CAPTION 209
#define IDS_ABOUT_TITLE 210
#define IDS_ABOUT_LINE 211
#define IDS_OPTIONS_CAPTION 212
#define IDS_ROOT_TAB 213
#define IDS_ROOT_GROUP 214
#define IDS_LANGUAGE_LABEL 215
#define IDS_LANGUAGE_AUTO 216
#define IDS_LANGUAGE_JAPANESE 217
#define IDS_LANGUAGE_ENGLISH 218
#define IDS_ALREADY_RUNNING 219
#define IDS_ALREADY_RUNNING_CAPTION 220
#define IDS_MEMORY_TAB 221  // the tab and the group box of the memory page
#define IDS_SAVE_ON_EXIT 222
#define IDS_TIP_ROOT_PRECISION 223  // "%d" stands for the slider's value
#define IDS_TIP_SAVE_ON_EXIT 224
#define IDS_TIP_LANGUAGE 225
#define IDS_SAVE_FAILED 226      // "%s" stands for the settings file's path
#define IDS_RECORD_NOT_KEPT 227  // likewise
#define IDS_SAVE_FAILED_CAPTION 228
#define IDS_HISTORY_CAPTION 229
#define IDS_HISTORY_NOT_SAVED 230              // "%s" stands for the history file's path
#define IDS_HISTORY_NOT_REMOVED 231            // likewise
#define IDS_HISTORY_SAVE_FILTER 232            // the file type the history is saved as
#define IDS_HISTORY_SAVE_FAILED 233            // "%s" stands for the chosen file's path
#define IDS_FIRST_TEXT IDS_MAIN_CAPTION        // the windows' texts are the ids from here
#define IDS_LAST_TEXT IDS_HISTORY_SAVE_FAILED  // to here, without gaps

// Dialog templates
#define IDD_ABOUTBOX 100
#define IDD_KELVANE_DIALOG 102
#define IDD_OPTIONS 132
#define IDD_OPTIONS_ROOT 133
#define IDD_DIGITS 134  // the digits window
#define IDD_OPTIONS_MEMORY 136
#define IDD_HISTORY 137  // the history window

// Calculator window (template 102): hidden self-test commands and fields
#define IDC_TEST_ADD 1000
#define IDC_TEST_SUBTRACT 1002
#define IDC_TEST_A 1003
#define IDC_TEST_B 1004
#define IDC_TEST_MULTIPLY 1005
#define IDC_TEST_DIVIDE 1006
#define IDC_TEST_ROOT 1007
#define IDC_TEST_COUNT 1008

// Calculator window: the display and the keys
#define IDC_DISPLAY 1001
#define IDC_KEY_7 1009
#define IDC_KEY_8 1010
#define IDC_KEY_9 1011
#define IDC_KEY_4 1012
#define IDC_KEY_6 1014
#define IDC_KEY_1 1015
#define IDC_KEY_2 1016
#define IDC_KEY_3 1017
#define IDC_KEY_000 1018
#define IDC_KEY_POINT 1019
#define IDC_KEY_0 1020
#define IDC_KEY_MULTIPLY 1021
#define IDC_KEY_DIVIDE 1022
#define IDC_KEY_MINUS 1023
#define IDC_KEY_PLUS 1024
#define IDC_KEY_EQUALS 1025
#define IDC_M1_STORE 1026
#define IDC_KEY_BACKSPACE 1027
#define IDC_KEY_5 1028
#define IDC_M1_RECALL 1029
#define IDC_KEY_CLEAR 1030
#define IDC_M1_ADD 1031
#define IDC_M1_SUBTRACT 1032
#define IDC_M1_CLEAR 1033
#define IDC_M2_STORE 1034
#define IDC_M2_RECALL 1035
#define IDC_M2_ADD 1036
#define IDC_M2_SUBTRACT 1037
#define IDC_M2_CLEAR 1038
#define IDC_FN_ROOT 1039
#define IDC_FN_SIN 1040
#define IDC_FN_COS 1041
#define IDC_FN_TAN 1042
#define IDC_FN_PI 1043
#define IDC_FN_ARCSIN 1044
#define IDC_FN_ARCCOS 1045
#define IDC_FN_ARCTAN 1046
#define IDC_FN_LOG10 1047
#define IDC_FN_EXP 1048
#define IDC_FN_FACTORIAL 1049
#define IDC_KEY_POWER 1050
#define IDC_FN_LN 1051
#define IDC_UNIT_DEG 1052        // the angle unit of the trigonometric keys: degrees
#define IDC_UNIT_RAD 1053        // radians
#define IDC_FIRST_KEY IDC_KEY_7  // every key button lies in this range
#define IDC_LAST_KEY IDC_UNIT_RAD
#define IDC_DIGIT_NOTE 1054  // the note under the keys: the display's significant digits

// The digits window (template 134)
#define IDC_DIGITS_TEXT 1000

// The history window (template 137)
#define IDC_HISTORY_LIST 1000

// Options dialog (templates 132, 133 and 136)
#define IDC_OPTIONS_TAB 1010
#define IDC_ROOT_SLIDER 1011
#define IDC_ROOT_VALUE 1012
#define IDC_SAVE_ON_EXIT 1060
#define IDC_MEMORY_GROUP 1061
#define IDC_ROOT_GROUP 1015  // the page's group box
#define IDC_LANGUAGE_LABEL 1013
#define IDC_LANGUAGE 1014  // automatic, Japanese, English

// About box (template 100)
#define IDC_ABOUT_TITLE 1101
#define IDC_ABOUT_LINE 1102

// Menu and accelerator commands
#define ID_EDIT_COPY_MENU 32772
#define ID_EDIT_PASTE_MENU 32773
#define ID_EDIT_COPY_KEY 32774
#define ID_EDIT_PASTE_KEY 32775
#define ID_OPTIONS 32776
#define ID_VIEW_DIGITS 32777   // menu 表示(&V) → 全桁表示(&D), and F2
#define ID_VIEW_HISTORY 32778  // menu 表示(&V) → 履歴(&H), and Ctrl+H
// The history window's context menu
#define ID_HISTORY_COPY_RESULT 32779
#define ID_HISTORY_COPY_ENTRY 32780  // expression and result
#define ID_HISTORY_COPY_ALL 32781
#define ID_HISTORY_DELETE 32782
#define ID_HISTORY_CLEAR 32783
#define ID_HISTORY_RECALL 32784   // the result into the entry, as a paste
#define ID_HISTORY_SAVE_AS 32785  // every entry into a text file the user names

// System menu
#define IDM_ABOUTBOX 0x0010
#define IDM_ALWAYS_ON_TOP 0x0020  // checked while the window stays above others
#define IDS_ALWAYS_ON_TOP 102     // its text (a string id, beside IDS_ABOUTBOX)

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

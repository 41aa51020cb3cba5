' A small window program: the kind of source users format.
#include once "windows.bi"
#define CLASS_NAME "VirnDemo"
#define MAKE_ID(n) (1000+(n))
#define EMPTY (0)

%IDC_BUTTON=&H100
%IDC_EDIT = MAKE_ID(2) ' the edit box

Dim Shared hInstance As HINSTANCE
Dim Shared As Integer clicks, closes
Dim As String title = "Demo: it's ""quoted""", status

Function WndProc(ByVal hWnd As HWND, ByVal msg As UINT, _
		ByVal wParam As WPARAM, ByVal lParam As LPARAM) As LRESULT
	Select Case msg
	Case WM_COMMAND
		If LoWord(wParam)=%IDC_BUTTON Then
			clicks+=1 : status = "Clicked " & clicks & !" times\n"
			MessageBox(hWnd, status, title, MB_OK Or MB_ICONINFORMATION)
		End If
	Case WM_DESTROY
		closes += 1
		PostQuitMessage(0)
		Return 0
	End Select
	Function = DefWindowProc(hWnd, msg, wParam, lParam)
End Function

Sub RegisterDemo()
   Dim wc As WNDCLASSEX, ok As Integer
   With wc
      .cbSize = SizeOf(WNDCLASSEX) : .lpfnWndProc = @WndProc
      .hInstance = hInstance : .lpszClassName = StrPtr(CLASS_NAME)
   End With
   ok = RegisterClassEx(@wc)
   If ok=0 Then Print "failed" : End
End Sub

REM ---------------------------------
hInstance = GetModuleHandle(NULL)
RegisterDemo()
Dim msg As MSG
While GetMessage(@msg, NULL, 0, 0)
	TranslateMessage(@msg) : DispatchMessage(@msg)
Wend

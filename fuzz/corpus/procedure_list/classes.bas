Interface IStack
  Method Push(x As Long)
End Interface
Class Stack Implements IStack
  Property Count() As Long
  End Property
  Method Pop() As Long
  End Method
End Class
Function Calc _
  (a As Long) As Long
End Function
Sub Main Alias "main" ()
Private Sub Helper
Callback Function WndProc

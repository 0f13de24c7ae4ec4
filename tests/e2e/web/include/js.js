// Stand-in for the target application's script library: the edit page calls
// MM_validateForm(name, caption, 'R', ...) and saves only when it returns true. Required fields
// that exist in form1 must not be empty; names without an input are passed over.
function MM_validateForm() {
  var missing = [];
  for (var i = 0; i + 2 < arguments.length; i += 3) {
    var box = document.forms['form1'] ? document.forms['form1'].elements[arguments[i]] : null;
    if (box && box.value !== undefined && arguments[i + 2] === 'R' && box.value === '')
      missing.push(arguments[i + 1]);
  }
  if (missing.length > 0) {
    alert('required: ' + missing.join(', '));
    return false;
  }
  return true;
}

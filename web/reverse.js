// Reading back: a date-time of the model year to the roundest age that falls on that second.
export function wireReverse({ form, input, result, problem }, reverse) {
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    const answer = reverse(input.value);
    if (!answer.ok) {
      problem.textContent = answer.message;  // what was typed stays for mending
      return;
    }
    problem.textContent = "";
    result.textContent = `${answer.when}: ${answer.age}`;
  });
  return function clearReverse() {
    result.textContent = "";
    problem.textContent = "";
  };
}
